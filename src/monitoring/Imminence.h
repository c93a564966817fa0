#pragma once
// The imminence rule: a deadline not yet fulfilled whose advance-notice period has begun. The
// alert window and the imminent list apply it alike.
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The advance notice in days: a whole number written in decimal, with an optional sign.
std::optional<int> noticeDays(QStringView text);

// True on `today` for a deadline due on `data` ("dd/mm/yyyy") with `avviso` days of notice,
// from the first day of the notice to the due date, both included, when its fulfilled flag
// `effettuata`, trimmed, is exactly "No". A date or a notice that cannot be read makes the
// deadline not imminent, whatever its flag.
bool isImminent(const QString &data, const QString &avviso, const QString &effettuata, const QDate &today);
// The same rule on a deadline record's bytes.
bool isImminent(const char *record, const QDate &today);
