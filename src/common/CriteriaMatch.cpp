#include "common/CriteriaMatch.h"

#include "common/Cp1252.h"
#include "common/Text.h"

namespace {

inline char lowerAZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

}  // namespace

CriteriaMatch::CriteriaMatch(const QStringList &typed)
{
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QString &criterion = typed.at(i);
        if (Text::Trim(criterion).isEmpty())
            continue;
        m_inUse.append({int(i), Cp1252::encodeExactly(Text::LowerAZ(criterion))});
    }
}

bool CriteriaMatch::occurs(QByteArrayView lowered, QByteArrayView field)
{
    const qsizetype wanted = lowered.size();
    const char first = lowered.front();
    for (qsizetype start = 0; start + wanted <= field.size(); ++start) {
        if (lowerAZ(field[start]) != first)
            continue;
        qsizetype i = 1;
        while (i < wanted && lowerAZ(field[start + i]) == lowered[i])
            ++i;
        if (i == wanted)
            return true;
    }
    return false;
}
