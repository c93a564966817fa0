#include "deadlines/ExpTermario.h"

#include "common/ListWindow.h"
#include "deadlines/Scadenza.h"
#include "deadlines/Termario.h"

TfrmExpTermario *frmExpTermario = nullptr;

namespace {

struct ExportColumn {
    GridColumn column;
    ScadenzaField field;
};

// Grid columns 1 to 18, with the record field each shows; column 0 is the record number.
const QList<ExportColumn> &exportColumns()
{
    static const QList<ExportColumn> columns = {
        {{"colData", "Data scadenza", 150, 150, false}, ScadenzaField::Data},
        {{"colOraApp", "Ora appuntamento", 150, 150, false}, ScadenzaField::Ora},
        {{"colBeneficiario", "Tipologia", 250, 250, false}, ScadenzaField::Beneficiario},
        {{"colDettagli", "Causale scadenza o appuntamento", 300, 300, false}, ScadenzaField::Dettagli},
        {{"colOfficina", "Pagamento", 250, 250, true}, ScadenzaField::Officina},
        {{"colCosto", "Importo in euro", 200, 200, true}, ScadenzaField::Costo},
        {{"colContatto", "Esito", 250, 250, true}, ScadenzaField::Contatto},
        {{"colPagatore", "Cognome e nome", 250, 250, false}, ScadenzaField::Pagatore},
        {{"colCodFisc", "Codice fiscale", 180, 200, false}, ScadenzaField::CodFisc},
        {{"colNumTessera", "Zona", 250, 250, false}, ScadenzaField::NumTessera},
        {{"colCarica", "Questioni in sospeso", 300, 300, false}, ScadenzaField::Carica},
        {{"colTelCel", "Tel. cellulare", 200, 200, false}, ScadenzaField::TelCel},
        {{"colRecapito", "Recapito preferenziale", 200, 200, false}, ScadenzaField::Recapito},
        {{"colAnticipi", "Altre persone da incontrare", 300, 300, false}, ScadenzaField::Anticipi},
        {{"colComplessivo", "Luogo appuntamento", 250, 250, false}, ScadenzaField::Complessivo},
        {{"colRateazione", "Durata prevista", 200, 200, false}, ScadenzaField::Rateazione},
        {{"colNote", "Note", 300, 300, false}, ScadenzaField::Note},
        {{"colEffettuata", "Impegno assolto", 200, 200, true}, ScadenzaField::Effettuata},
    };
    return columns;
}

QList<GridColumn> gridColumns()
{
    QList<GridColumn> columns = {{"colNum", "N.", 60, 0, false}};
    for (const ExportColumn &column : exportColumns())
        columns.append(column.column);
    return columns;
}

}  // namespace

TfrmExpTermario::TfrmExpTermario(QWidget *owner)
    : GridWindow({QStringLiteral(" Esporta archivio scadenze e appuntamenti"),
                  QStringLiteral(":/images/griglia_termario.svg"), gridColumns(),
                  QStringLiteral("Scadenze_e_Appuntamenti.xls"), QStringLiteral("Scadenze e Appuntamenti"),
                  QStringLiteral("exptermario")},
                 owner)
{
}

void TfrmExpTermario::fillGrid()
{
    const bool whole = fillWithRecords(frmTermario->archivePath(), TScadenza::Size, [](const char *record, int column) {
        return TScadenza::get(record, exportColumns().at(column - 1).field);
    });
    if (!whole)
        showArchiveAccessNotice();
}
