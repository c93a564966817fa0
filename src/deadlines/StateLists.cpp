#include "deadlines/StateLists.h"

#include "common/Text.h"
#include "deadlines/Scadenza.h"

namespace {

bool flagIs(const char *record, ScadenzaField field, FixedField::Flag expected)
{
    return FixedField::readFlag(TScadenza::get(record, field)) == expected;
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
        const QDate due = ToDate(TScadenza::get(record, ScadenzaField::Data));
        return due.isValid() && due <= today
               && flagIs(record, ScadenzaField::Effettuata, FixedField::Flag::No);
    }
    }
    return false;
}
