/*
 * Applies the imminence rule to a deadline given either as texts or as raw record bytes. Both
 * overloads test the fulfilled flag first, then pass the parsed due date and notice days to one
 * shared day-number test.
 */
#include "monitoring/Imminence.h"

#include "common/Text.h"
#include "deadlines/Scadenza.h"

std::optional<int> noticeDays(QStringView text)
{
    const QStringView trimmed = Text::trimmedView(text);
    // At most one leading sign is set aside, so the digit check sees only digits. toInt then reads
    // the sign itself, and a value outside int's range fails through ok.
    const qsizetype signs = trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? 1 : 0;
    const QStringView digits = trimmed.sliced(signs);
    if (digits.isEmpty() || !IsStrANumber(digits))
        return std::nullopt;
    bool ok = false;
    const int days = trimmed.toInt(&ok);
    return ok ? std::optional<int>(days) : std::nullopt;
}

namespace {

// The notice period tested on day numbers.
bool isInNoticePeriod(const QDate &due, std::optional<int> notice, const QDate &today)
{
    if (!due.isValid() || !notice)
        return false;
    // Example: a deadline due on day 100 with 5 days of notice is imminent from day 95 through day
    // 100. A negative notice puts the start after the due date, so it never holds.
    return due.toJulianDay() - *notice <= today.toJulianDay() && today <= due;
}

}  // namespace

// The flag first: it decides most records without converting their date.
bool isImminent(const QString &data, const QString &avviso, const QString &effettuata, const QDate &today)
{
    return FixedField::readFlag(effettuata) == FixedField::Flag::No
           && isInNoticePeriod(ToDate(data), noticeDays(avviso), today);
}

bool isImminent(const char *record, const QDate &today)
{
    if (TScadenza::flag(record, ScadenzaField::Effettuata) != FixedField::Flag::No)
        return false;
    const auto field = [record](ScadenzaField which) { return QLatin1StringView(TScadenza::trimmed(record, which)); };
    // Holds the widened notice text that the view passed to noticeDays refers to.
    Text::WideUnits avviso;
    return isInNoticePeriod(ToDate(field(ScadenzaField::Data)),
                            noticeDays(Text::widen(field(ScadenzaField::Avviso), avviso)), today);
}
