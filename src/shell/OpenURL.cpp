#include "shell/OpenURL.h"

#include "common/Opener.h"

namespace {

// Removes one pair of double quotes around the whole target; quotes inside it stay.
QString withoutSurroundingQuotes(const QString &target)
{
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        return target.mid(1, target.size() - 2);
    return target;
}

}  // namespace

void TMisc::Open(const QString &target)
{
    Opener::open(withoutSurroundingQuotes(target));
}
