#pragma once
// The cost summary: the deadlines of a date interval whose contact and reason contain the
// filters typed in the query, as list lines, and the total of their amounts.
#include "common/CriteriaMatch.h"

#include <QDate>
#include <QString>
#include <QStringList>

class CostSummary {
public:
    // The filters as typed (a blank around a word is part of what is looked for, a filter of
    // blanks only is no filter); `start` and `end` are the interval's first and last day, both
    // included.
    CostSummary(const QString &contactFilter, const QString &reasonFilter, const QDate &start,
                const QDate &end);

    // The filters in use: those that are not empty nor blanks only.
    int filtersInUse() const { return m_filters.inUse(); }

    // Takes one record: when its contact and reason pass the filters and its date lies in the
    // interval, its line is listed and its amount added to the total. A record whose date cannot
    // be read is left out; one whose amount cannot be read is listed without adding it.
    void add(const char *record);

    const QStringList &lines() const { return m_lines; }
    QStringList takeLines() { return std::move(m_lines); }
    double total() const { return m_total; }
    int unreadableDates() const { return m_unreadableDates; }
    int unreadableAmounts() const { return m_unreadableAmounts; }

    // The total as the summary shows it, with two decimals.
    QString totalText() const { return formatTotal(m_total); }
    // What the user is told when some records could not be read fully; empty when all could.
    QString unreadableNotice() const;

    // A total in the general format of 15 significant digits with a decimal comma, normalised by
    // FormatImporto to two decimals; a total that format would write with an exponent keeps
    // all its whole digits instead.
    static QString formatTotal(double total);

    // The printed summary: its title for the contact filter ("- - -" for none), and the list's
    // lines followed by a separator, the interval and the total.
    static QString reportTitle(const QString &contact);
    static QStringList reportLines(const QStringList &lines, const QString &interval, const QString &total);

private:
    CriteriaMatch m_filters;
    QDate m_start;
    QDate m_end;
    QStringList m_lines;
    double m_total = 0;
    int m_unreadableDates = 0;
    int m_unreadableAmounts = 0;
};
