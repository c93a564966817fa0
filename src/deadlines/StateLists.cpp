/*
 * Decides, from a record's raw bytes, whether it belongs in a state list. DaConfermare tests its
 * own flag, Confermati tests the Effettuata flag, and NonConfermati tests that flag and then
 * compares the due date with today.
 */
#include "deadlines/StateLists.h"

#include "common/Text.h"
#include "deadlines/Scadenza.h"

namespace {

bool flagIs(const char *record, ScadenzaField field, FixedField::Flag expected)
{
    return TScadenza::flag(record, field) == expected;
}

}  // namespace

bool isInStateList(StateList list, const char *record, const QDate &today)
{
    switch (list) {
    case StateList::DaConfermare:
        return flagIs(record, ScadenzaField::DaConfermare, FixedField::Flag::Yes);
    case StateList::Confermati:
        return flagIs(record, ScadenzaField::Effettuata, FixedField::Flag::No);
    case StateList::NonConfermati: {
        // The flag first: it decides most records without reading their date.
        if (!flagIs(record, ScadenzaField::Effettuata, FixedField::Flag::No))
            return false;
        // The stored date is trimmed and parsed. A field ToDate cannot read gives an invalid date,
        // which keeps the record out of this list.
        const QDate due = ToDate(QLatin1StringView(TScadenza::trimmed(record, ScadenzaField::Data)));
        // A record due today counts as expired, because the comparison is less-or-equal.
        return due.isValid() && due <= today;
    }
    }
    // Reached only for a value outside the enumerators.
    return false;
}
