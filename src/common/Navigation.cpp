/*
 * Turns an arrow press into a Step from the trimmed record-number label and the record count; it
 * only decides, and the caller reads, clears or tells the user.
 */
#include "common/Navigation.h"

#include "common/Text.h"

namespace Navigation {

namespace {

Step show(qint64 record) { return {Outcome::Show, record, false}; }

}  // namespace

Step decide(Arrow arrow, const QString &position, qint64 count)
{
    const QString shown = Text::Trim(position);
    // Empty or non-numeric text gives 0, so Next from an empty label shows record 1.
    const qint64 current = shown.toLongLong();
    switch (arrow) {
    case Arrow::First:
        return count == 0 ? Step{Outcome::EmptyArchive} : show(1);
    case Arrow::Last:
        return count == 0 ? Step{Outcome::EmptyArchive} : show(count);
    case Arrow::Next:
        if (count == 0)
            return {Outcome::EmptyArchive, 0, true};
        return current >= count ? Step{Outcome::StayPut} : show(current + 1);
    case Arrow::Previous:
        // Checked before the count, so Previous on record 1 stays put even when the file is empty.
        if (shown == QLatin1String("1"))
            return {Outcome::StayPut};
        if (count == 0)
            return {Outcome::EmptyArchive};
        // An empty label shows record 1; any other non-number gives 0 - 1 = -1.
        return shown.isEmpty() ? show(1) : show(current - 1);
    }
    return {};
}

}  // namespace Navigation
