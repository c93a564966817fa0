#include "monitoring/PeriodRules.h"

#include "common/Text.h"
#include "deadlines/Scadenza.h"
#include "deadlines/ScadenzaRules.h"
#include "monitoring/Imminence.h"

namespace {

QString field(const char *record, ScadenzaField which) { return TScadenza::get(record, which); }

}  // namespace

PeriodSelection::PeriodSelection(Period period, const QDate &calendarDate, const QDate &today)
    : m_period(period), m_today(today)
{
    m_dateText = calendarDate.toString(QStringLiteral("dd/MM/yyyy"));
    const int month = MidStr(m_dateText, 4, 2).toInt();
    if (month >= 1 && month <= 12)
        m_monthName = Text::LowerAZ(ScadenzaRules::monthNames().at(month - 1));
    m_year = period == Period::Imminent ? today.toString(QStringLiteral("yyyy"))
                                        : Text::Trim(MidStr(m_dateText, 7, 4));
}

bool PeriodSelection::accepts(const char *record) const
{
    switch (m_period) {
    case Period::Day:
        return field(record, ScadenzaField::Data) == m_dateText;
    case Period::Month:
        return Text::LowerAZ(field(record, ScadenzaField::Mese)) == m_monthName
               && field(record, ScadenzaField::Anno) == m_year;
    case Period::Imminent:
        return isImminent(record, m_today);
    }
    return false;
}

QString codiceUnivoco(const char *record)
{
    QString code = MidStr(field(record, ScadenzaField::Data), 4, 2);
    code.reserve(8);  // one string for the whole code: a list builds one per record of the year
    for (ScadenzaField part : {ScadenzaField::Giorno, ScadenzaField::OreApp, ScadenzaField::MinutiApp})
        code += field(record, part);
    return code;
}
