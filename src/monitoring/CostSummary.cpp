/*
 * Builds a cost summary one record at a time. add filters each record by contact and reason, then
 * by due date within the inclusive interval, lists it and adds its amount, and counts any dates
 * and amounts it cannot read. unreadableNotice turns those counts into the user's warning. The
 * static helpers format a total and assemble the printed report's title and lines from values
 * passed in, so they need no summary object.
 */
#include "monitoring/CostSummary.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Scadenza.h"

#include <cmath>

CostSummary::CostSummary(const QString &contactFilter, const QString &reasonFilter,
                         const QDate &start, const QDate &end)
    : m_filters({contactFilter, reasonFilter}), m_start(start), m_end(end)
{
}

void CostSummary::add(const char *record)
{
    // Filter 0 is tested against the contact field (Pagatore) and filter 1 against the reason
    // field (Dettagli), in the order the constructor passes them.
    const bool passes = m_filters.accepts([record](int filter) {
        return TScadenza::stored(record, filter == 0 ? ScadenzaField::Pagatore : ScadenzaField::Dettagli);
    });
    if (!passes)
        return;
    const QDate due = ToDate(QLatin1StringView(TScadenza::trimmed(record, ScadenzaField::Data)));
    // An unreadable date is counted here, before the interval test, so the notice can report the
    // record instead of it vanishing as out of range.
    if (!due.isValid()) {
        ++m_unreadableDates;
        return;
    }
    if (due < m_start || due > m_end)
        return;
    // The line is listed before the amount is read, so a record with an unreadable amount still
    // appears but adds nothing to the total.
    m_lines.append(RigaScadenza(record));
    if (const std::optional<double> amount = ToAmount(QLatin1StringView(TScadenza::trimmed(record, ScadenzaField::Costo))))
        m_total += *amount;
    else
        ++m_unreadableAmounts;
}

QString CostSummary::unreadableNotice() const
{
    QStringList sentences;
    // Singular and plural get separate sentences, and a count of zero adds none.
    if (m_unreadableDates == 1)
        sentences << QStringLiteral("1 scheda con una data non valida è stata esclusa dal riepilogo.");
    else if (m_unreadableDates > 1)
        sentences << QStringLiteral("%1 schede con una data non valida sono state escluse dal riepilogo.")
                         .arg(m_unreadableDates);
    if (m_unreadableAmounts == 1)
        sentences << QStringLiteral("1 scheda con un importo non valido è elencata, ma il suo importo "
                                    "non è compreso nel totale.");
    else if (m_unreadableAmounts > 1)
        sentences << QStringLiteral("%1 schede con un importo non valido sono elencate, ma i loro importi "
                                    "non sono compresi nel totale.")
                         .arg(m_unreadableAmounts);
    if (sentences.isEmpty())
        return {};
    // Both counts above zero give two sentences, joined by Messages::ParagraphBreak after a single
    // "Attenzione: ".
    return QStringLiteral("Attenzione: ") + sentences.join(Messages::ParagraphBreak);
}

QString CostSummary::formatTotal(double total)
{
    // For example, 1234.5 becomes "1234,5" here, and FormatImporto then brings it to two decimals.
    const QString general = QString::number(total, 'g', 15).replace(u'.', u',');
    // From 15 whole digits on, the general format writes an exponent that FormatImporto cannot
    // read, and the total would show as 0,00. (Below 1 an exponent only means a total that
    // rounds to 0,00 anyway.)
    if (general.contains(u'e') && std::abs(total) >= 1)
        return QString::number(Rounder(total, 2), 'f', 2).replace(u'.', u',');
    return FormatImporto(general, 2);
}

QString CostSummary::reportTitle(const QString &contact)
{
    return QStringLiteral("Riepilogo scadenze   -   Contatto:  ") + Text::Trim(contact);
}

QStringList CostSummary::reportLines(const QStringList &lines, const QString &interval, const QString &total)
{
    QStringList report = lines;
    report << QStringLiteral("- - - - - - - - - - - - - - - -")
           << QStringLiteral("INTERVALLO SELEZIONATO:    ") + Text::Trim(interval)
           << QStringLiteral("TOTALE IMPORTI:            € ") + Text::Trim(total);
    return report;
}
