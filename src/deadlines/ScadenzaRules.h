#pragma once
// Rules of the deadline editor that need no window: the month names, the checks a record must
// pass before it is saved, and the due date and time composed from the entry boxes.
#include "common/Messages.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace ScadenzaRules {

// "Gennaio" to "Dicembre", in calendar order.
const QStringList &monthNames();
// 1 to 12 for a month name compared ignoring the case of a-z/A-Z only; 0 for any other text.
int monthNumber(const QString &name);

// "hh:mm" from the hour and minute boxes.
QString composeOra(const QString &hour, const QString &minutes);
// "dd/mm/yyyy" from the day box, a month number (1-12) and the archive year.
QString composeData(const QString &day, int month, const QString &year);

// The boxes the save looks at, as shown on screen; the checks trim them.
struct SaveInput {
    QString giorno, mese, oreApp, minutiApp, avviso, dettagli, pagatore, anno;
};

// The entry box that receives the focus when a check fails.
enum class Box { None, Giorno, Mese, OreApp, MinutiApp, Avviso, Dettagli, Pagatore };

struct SaveCheck {
    Box focus = Box::None;  // None: the record may be written
    MsgKind kind = MsgKind::Warning;
    QString message;
    // The composed time and date, set once the checks got far enough to compose them; the
    // editor shows them even when a later check fails.
    std::optional<QString> ora;
    std::optional<QString> data;
    bool passed() const { return focus == Box::None; }
};

// Runs the save checks in their fixed order and stops at the first one that fails.
SaveCheck checkSave(const SaveInput &input);

}  // namespace ScadenzaRules
