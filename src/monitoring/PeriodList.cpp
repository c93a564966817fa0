#include "monitoring/PeriodList.h"

#include "common/Clock.h"
#include "common/Cp1252.h"
#include "common/DataFolder.h"
#include "common/ListWindow.h"
#include "common/PackedRecords.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "deadlines/DeadlineColumns.h"
#include "deadlines/Scadenza.h"
#include "monitoring/Scadenze.h"

#include <QFileInfo>

namespace {

// The columns between "N." and "Codice univoco", with the record field each shows: the deadline
// columns, "Da confermare" and "Impegno assolto". The imminent list shows only records not yet
// fulfilled, so it has no "Impegno assolto"; it names its payment column colPagamento and gives
// it more room, and the month list gives the mobile number less.
QList<DeadlineColumn> recordColumns(Period period)
{
    const bool imminent = period == Period::Imminent;
    QList<DeadlineColumn> columns = deadlineColumns();
    for (DeadlineColumn &column : columns) {
        if (imminent && column.field == ScadenzaField::Officina) {
            column.column.name = QStringLiteral("colPagamento");
            column.column.width = 300;
        }
        if (period == Period::Month && column.field == ScadenzaField::TelCel)
            column.column.width = 180;
    }
    columns.append({{"colDaConfermare", "Da confermare", 200, 200, true}, ScadenzaField::DaConfermare});
    if (!imminent)
        columns.append({{"colEffettuata", "Impegno assolto", 200, 250, true}, ScadenzaField::Effettuata});
    return columns;
}

QList<GridColumn> gridColumns(Period period)
{
    QList<GridColumn> columns = numberedColumns(recordColumns(period));
    columns.append({QStringLiteral("colCodice"), QStringLiteral("Codice univoco"), 150, 150, true});
    return columns;
}

}  // namespace

PeriodListWindow::PeriodListWindow(Period period, QWidget *owner)
    : GridWindow(kindOf(period), owner), m_period(period)
{
}

GridWindow::Kind PeriodListWindow::kindOf(Period period)
{
    const QString help = QStringLiteral("expscadenze");
    const QList<GridColumn> columns = gridColumns(period);
    switch (period) {
    case Period::Day:
        return {QStringLiteral(" Scadenze del giorno"), QStringLiteral(":/images/monitoring_lista_giorno.svg"),
                columns, QStringLiteral("Scadenze_Giornaliere.xls"), QStringLiteral("Scadenze del giorno"), help};
    case Period::Month:
        return {QStringLiteral(" Scadenze del mese"), QStringLiteral(":/images/monitoring_lista_mese.svg"),
                columns, QStringLiteral("Scadenze_Mensili.xls"), QStringLiteral("Scadenze del mese"), help};
    case Period::Imminent:
        break;
    }
    return {QStringLiteral(" Scadenze imminenti"), QStringLiteral(":/images/monitoring_lista_imminenti.svg"),
            columns, QStringLiteral("Scadenze_Imminenti.xls"), QStringLiteral("Scadenze imminenti"), help};
}

// Filling the grid: an archive without records keeps the grid's empty rows; otherwise the grid gets
// one row per listed record, numbered in file order, and is sorted by "Codice univoco", the
// numbers travelling with their rows. An archive that cannot be read keeps the rows listed so
// far, in file order, and is reported. Each listed record is kept cut down to the fields its
// columns show, in column order, and its code.
void PeriodListWindow::fillGrid()
{
    const QDate today = Clock::today();
    const PeriodSelection selection(m_period, frmScadenze ? frmScadenze->calendarDate() : today, today);
    const QString archive = DataFolder::path() + selection.archiveYear() + QStringLiteral(".ter");
    PackedRecords listed(fieldsOf(recordColumns(m_period)));
    // Room for the whole year at once, so that a long list is never copied as it grows; the
    // pages a short list leaves untouched cost no memory.
    listed.reserve(QFileInfo(archive).size() / TScadenza::Size);
    QByteArray code;  // a listed record's code, in the file's code page
    qint64 read = 0;
    bool failed = false;
    try {
        scanRecords(archive, TScadenza::Size, [&](const char *record, qint64 number) {
            read = number;
            if (selection.accepts(record)) {
                code.resize(0);
                Cp1252::encodeInto(code, codiceUnivoco(record));
                listed.append(record, code);
            }
            return true;
        });
    } catch (const ArchiveError &) {
        failed = true;
    }
    listed.squeeze();
    if (read > 0) {
        grid()->setRecords(std::move(listed), [](const PackedRecords &records, int record, int column,
                                                 QByteArray &scratch) {
            if (column == 0)
                return recordNumber(record, scratch);  // the place among the listed records, in file order
            return records.field(record, column - 1);  // past the fields: the code
        });
    }
    if (failed) {
        showArchiveAccessNotice();
        return;
    }
    if (read > 0)
        grid()->sortRows(grid()->columnCount() - 1);
}
