#include "common/CriteriaMatch.h"

#include "common/Text.h"

CriteriaMatch::CriteriaMatch(const QStringList &typed)
{
    for (const QString &criterion : typed) {
        m_lowered.append(Text::LowerAZ(criterion));
        if (!Text::Trim(criterion).isEmpty())
            ++m_inUse;
    }
}

bool CriteriaMatch::occurs(const QString &lowered, const QString &text)
{
    return Text::LowerAZ(text).contains(lowered);
}
