#pragma once
// The checks of the cost-summary query, in their fixed order, and the interval dates they
// compose.
#include "common/Messages.h"

#include <QString>

namespace CostQuery {

// The entries as shown on screen; the checks trim them where the query does.
struct Input {
    QString anno;  // the year box, untrimmed: it must hold exactly four characters
    QString giornoInizio, meseInizio, annoInizio;  // the start day, month name and year label
    QString giornoFine, meseFine, annoFine;
};

// Where the focus goes after a failed check: Unchanged leaves it where it is.
enum class Box { Unchanged, Anno, GiornoInizio, MeseInizio, GiornoFine, MeseFine };

struct Result {
    bool passed = false;
    Box focus = Box::Unchanged;
    MsgKind kind = MsgKind::Warning;
    QString message;
    // The composed dates, "dd/mm/yyyy", as far as the checks got: empty until composed.
    QString dataInizio;
    QString dataFine;
};

// Runs the checks and stops at the first that fails.
Result check(const Input &input);

// The interval date from a day, a month name in any case of a-z/A-Z and a year, each trimmed;
// empty when the month name is none of the twelve.
QString composeDate(const QString &giorno, const QString &mese, const QString &anno);

}  // namespace CostQuery
