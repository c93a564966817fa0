#pragma once
// What the three period lists of the alert window show: the deadlines of a day, of a month, or
// those imminent today, and the key that orders them by date and time.
#include <QByteArray>
#include <QDate>
#include <QString>

enum class Period { Day, Month, Imminent };

class PeriodSelection {
public:
    // `calendarDate` is the date picked in the alert window's calendar (day and month lists);
    // `today` decides the imminent list.
    PeriodSelection(Period period, const QDate &calendarDate, const QDate &today);

    // The year whose archive the list reads, as it names the file: the calendar date's year for
    // the day and month lists, today's for the imminent list.
    QString archiveYear() const { return m_year; }

    // Day: `Data` is the calendar date. Month: `Mese`, with a-z/A-Z in any case, is the calendar
    // date's month and `Anno` its year. Imminent: the imminence rule holds today.
    bool accepts(const char *record) const;

private:
    Period m_period;
    QDate m_today;
    QString m_year;
    // What the fields are compared with, in their Windows-1252 bytes: the calendar date
    // "dd/mm/yyyy", its month's name in lower case, the year of the archive.
    QByteArray m_dateBytes;
    QByteArray m_monthName;
    QByteArray m_yearBytes;
};

// "Codice univoco": the month digits of `Data`, then `Giorno`, `OreApp` and `MinutiApp`. For a
// record saved by the deadline editor it is eight digits, so that it sorts a year by date and time.
QString codiceUnivoco(const char *record);
