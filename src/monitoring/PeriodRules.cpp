/*
 * Decides which deadline records a period list shows and builds each record's sort code.
 * PeriodSelection precomputes, from the calendar date and today, the bytes each period compares
 * against, so accepts only compares trimmed record fields. A day needs the exact date, a month
 * needs the lowered month name and the year, and the imminent list applies the imminence rule.
 */
#include "monitoring/PeriodRules.h"

#include "common/Cp1252.h"
#include "common/LineBytes.h"
#include "common/Text.h"
#include "deadlines/Scadenza.h"
#include "deadlines/ScadenzaRules.h"
#include "monitoring/Imminence.h"

namespace {

QByteArrayView field(const char *record, ScadenzaField which) { return TScadenza::trimmed(record, which); }

// True when `bytes`, with A-Z lowered, are `lowered`.
bool equalsLowered(QByteArrayView bytes, QByteArrayView lowered)
{
    // Lengths must match first, since each byte is compared by position.
    if (bytes.size() != lowered.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (Text::lowerAZ(bytes[i]) != lowered[i])
            return false;
    }
    return true;
}

}  // namespace

PeriodSelection::PeriodSelection(Period period, const QDate &calendarDate, const QDate &today)
    : m_period(period), m_today(today)
{
    const QString dateText = calendarDate.toString(QStringLiteral("dd/MM/yyyy"));
    // In "dd/MM/yyyy" the month is characters 4 and 5 and the year characters 7 to 10.
    const int month = MidStr(dateText, 4, 2).toInt();
    // An invalid calendar date gives an empty string and month 0, so m_monthName stays empty.
    if (month >= 1 && month <= 12)
        m_monthName = Cp1252::encode(Text::LowerAZ(ScadenzaRules::monthNames().at(month - 1)));
    // The imminent list always uses today's year, whatever the calendar shows.
    m_year = period == Period::Imminent ? today.toString(QStringLiteral("yyyy"))
                                        : Text::Trim(MidStr(dateText, 7, 4));
    m_dateBytes = Cp1252::encode(dateText);
    m_yearBytes = Cp1252::encode(m_year);
}

bool PeriodSelection::accepts(const char *record) const
{
    switch (m_period) {
    case Period::Day:
        return field(record, ScadenzaField::Data) == m_dateBytes;
    case Period::Month:
        // The month field is matched without regard to A-Z case, while the year must match
        // exactly.
        return equalsLowered(field(record, ScadenzaField::Mese), m_monthName)
               && field(record, ScadenzaField::Anno) == m_yearBytes;
    case Period::Imminent:
        return isImminent(record, m_today);
    }
    return false;
}

QString codiceUnivoco(const char *record)
{
    // The month digits are characters 4 and 5 of the date, as far as it has them.
    const QByteArrayView data = field(record, ScadenzaField::Data);
    LineBytes code;
    if (data.size() > 3)
        code.append(data.sliced(3, std::min<qsizetype>(2, data.size() - 3)));
    for (ScadenzaField part : {ScadenzaField::Giorno, ScadenzaField::OreApp, ScadenzaField::MinutiApp})
        code.append(field(record, part));
    return code.text();
}
