/*
 * Keeps each filled-in criterion with its place among the typed ones and its lowered Windows-1252
 * bytes; occurs() does the substring test.
 */
#include "common/CriteriaMatch.h"

#include "common/Cp1252.h"
#include "common/Text.h"

CriteriaMatch::CriteriaMatch(const QStringList &typed)
{
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QString &criterion = typed.at(i);
        if (Text::Trim(criterion).isEmpty())
            continue;
        // No bytes when a character has none, so accepts() then finds no record.
        m_inUse.append({int(i), Cp1252::encodeExactly(Text::LowerAZ(criterion))});
    }
}

bool CriteriaMatch::occurs(QByteArrayView lowered, QByteArrayView field)
{
    return Text::containsLowered(field.data(), field.size(), lowered.data(), lowered.size());
}
