#include "monitoring/Imminence.h"

#include "common/Text.h"
#include "deadlines/Scadenza.h"

std::optional<int> noticeDays(const QString &text)
{
    const QString trimmed = Text::Trim(text);
    const qsizetype signs = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    const QString digits = trimmed.mid(signs);
    if (digits.isEmpty() || !IsStrANumber(digits))
        return std::nullopt;
    bool ok = false;
    const int days = trimmed.toInt(&ok);
    return ok ? std::optional<int>(days) : std::nullopt;
}

namespace {

// The notice period tested on day numbers, after the flag: the flag decides most records
// without converting their date.
bool isInNoticePeriod(const QString &data, const QString &avviso, const QDate &today)
{
    const QDate due = ToDate(data);
    const std::optional<int> notice = noticeDays(avviso);
    if (!due.isValid() || !notice)
        return false;
    return due.toJulianDay() - *notice <= today.toJulianDay() && today <= due;
}

bool isNotFulfilled(const QString &effettuata) { return Text::Trim(effettuata) == QLatin1String("No"); }

}  // namespace

bool isImminent(const QString &data, const QString &avviso, const QString &effettuata, const QDate &today)
{
    return isNotFulfilled(effettuata) && isInNoticePeriod(data, avviso, today);
}

bool isImminent(const char *record, const QDate &today)
{
    return isNotFulfilled(TScadenza::get(record, ScadenzaField::Effettuata))
           && isInNoticePeriod(TScadenza::get(record, ScadenzaField::Data),
                               TScadenza::get(record, ScadenzaField::Avviso), today);
}
