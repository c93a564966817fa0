#include "monitoring/PeriodList.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/ListWindow.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "deadlines/Scadenza.h"
#include "monitoring/Scadenze.h"

namespace {

struct RecordColumn {
    GridColumn column;
    ScadenzaField field;
};

// The columns between "N." and "Codice univoco", with the record field each shows. The imminent
// list shows only records not yet fulfilled, so it has no "Impegno assolto"; it names its payment
// column colPagamento and gives it more room, and the month list gives the mobile number less.
QList<RecordColumn> recordColumns(Period period)
{
    const bool imminent = period == Period::Imminent;
    QList<RecordColumn> columns = {
        {{"colData", "Data scadenza", 150, 150, false}, ScadenzaField::Data},
        {{"colOraApp", "Ora appuntamento", 150, 150, false}, ScadenzaField::Ora},
        {{"colBeneficiario", "Tipologia", 250, 250, false}, ScadenzaField::Beneficiario},
        {{"colDettagli", "Causale scadenza o appuntamento", 300, 300, false}, ScadenzaField::Dettagli},
        {{imminent ? "colPagamento" : "colOfficina", "Pagamento", imminent ? 300 : 250, 250, true},
         ScadenzaField::Officina},
        {{"colCosto", "Importo in euro", 200, 200, true}, ScadenzaField::Costo},
        {{"colContatto", "Esito", 250, 250, true}, ScadenzaField::Contatto},
        {{"colPagatore", "Cognome e nome", 250, 250, false}, ScadenzaField::Pagatore},
        {{"colCodFisc", "Codice fiscale", 180, 200, false}, ScadenzaField::CodFisc},
        {{"colNumTessera", "Zona", 250, 250, false}, ScadenzaField::NumTessera},
        {{"colCarica", "Questioni in sospeso", 300, 300, false}, ScadenzaField::Carica},
        {{"colTelCel", "Tel. cellulare", period == Period::Month ? 180 : 200, 200, false}, ScadenzaField::TelCel},
        {{"colRecapito", "Recapito preferenziale", 200, 200, false}, ScadenzaField::Recapito},
        {{"colAnticipi", "Altre persone da incontrare", 300, 300, false}, ScadenzaField::Anticipi},
        {{"colComplessivo", "Luogo appuntamento", 250, 250, false}, ScadenzaField::Complessivo},
        {{"colRateazione", "Durata prevista", 200, 200, false}, ScadenzaField::Rateazione},
        {{"colNote", "Note", 300, 300, false}, ScadenzaField::Note},
        {{"colDaConfermare", "Da confermare", 200, 200, true}, ScadenzaField::DaConfermare},
    };
    if (!imminent)
        columns.append({{"colEffettuata", "Impegno assolto", 200, 250, true}, ScadenzaField::Effettuata});
    return columns;
}

const GridColumn kNumberColumn{"colNum", "N.", 60, 0, false};
const GridColumn kCodeColumn{"colCodice", "Codice univoco", 150, 150, true};

QList<GridColumn> gridColumns(Period period)
{
    QList<GridColumn> columns = {kNumberColumn};
    for (const RecordColumn &column : recordColumns(period))
        columns.append(column.column);
    columns.append(kCodeColumn);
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
// far, in file order, and is reported.
void PeriodListWindow::fillGrid()
{
    const QDate today = Clock::today();
    const PeriodSelection selection(m_period, frmScadenze ? frmScadenze->calendarDate() : today, today);
    const QList<RecordColumn> columns = recordColumns(m_period);
    const QString archive = DataFolder::path() + selection.archiveYear() + QStringLiteral(".ter");
    QList<QString> cells;
    int listed = 0;
    qint64 read = 0;
    bool failed = false;
    try {
        scanRecords(archive, TScadenza::Size, [&](const char *record, qint64 number) {
            read = number;
            if (!selection.accepts(record))
                return true;
            cells.append(QString::number(++listed));
            for (const RecordColumn &column : columns)
                cells.append(TScadenza::get(record, column.field));
            cells.append(codiceUnivoco(record));
            return true;
        });
    } catch (const ArchiveError &) {
        failed = true;
    }
    if (read > 0)
        grid()->setCells(listed, std::move(cells));
    if (failed) {
        showArchiveAccessNotice();
        return;
    }
    if (read > 0)
        grid()->sortRows(grid()->columnCount() - 1);
}
