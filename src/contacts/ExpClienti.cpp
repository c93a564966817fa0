#include "contacts/ExpClienti.h"

#include "common/ListWindow.h"
#include "contacts/ContactList.h"

#include <optional>

TfrmExpClienti *frmExpClienti = nullptr;

namespace {

struct ExportColumn {
    GridColumn column;
    ContattoField field;
    // The birth and residence places show their province after the municipality.
    std::optional<ContattoField> province = std::nullopt;
};

// Grid columns 1 to 25, with the record fields each shows; column 0 is the record number.
const QList<ExportColumn> &exportColumns()
{
    using F = ContattoField;
    static const QList<ExportColumn> columns = {
        {{"colCliente", "Cognome e nome contatto", 250, 250, false}, F::Cliente},
        {{"colDataNasc", "Data di nascita", 120, 200, false}, F::DataNasc},
        {{"colComuneNasc", "Comune / Stato estero di nascita", 250, 250, false, "Comune di nascita"},
         F::ComuneNasc, F::ProvNasc},
        {{"colRecapito", "Recapito preferenziale", 200, 250, false}, F::Recapito},
        {{"colIndirizzoRes", "Indirizzo di residenza", 250, 300, false}, F::IndirizzoRes},
        {{"colComuneRes", "Comune di residenza", 250, 250, true}, F::ComuneRes, F::ProvRes},
        {{"colEstremi", "Modalità di pagamento", 250, 250, false}, F::Estremi},
        {{"colTelCasa", "Tel. casa", 200, 250, false}, F::TelCasa},
        {{"colTelUff", "Tel. ufficio", 200, 250, false}, F::TelUff},
        {{"colTelCel", "Tel. cellulare", 200, 250, false}, F::TelCel},
        {{"colFax", "Fax", 200, 250, false}, F::Fax},
        {{"colEmail", "E-mail", 250, 250, false}, F::Email},
        {{"colCodFisc", "Codice fiscale", 150, 250, false}, F::CodFisc},
        {{"colPartitaIva", "Partita IVA", 150, 250, true}, F::PartitaIva},
        {{"colCarta", "Carta di credito n.", 250, 300, false}, F::Carta},
        {{"colScadeCarta", "Scadenza", 160, 150, true}, F::ScadeCarta},
        {{"colIban", "IBAN", 250, 300, true}, F::Iban},
        {{"colDocumento", "Estremi documento", 280, 280, true}, F::Documento},
        {{"colOccupazione", "Occupazione", 250, 250, true}, F::Occupazione},
        {{"colCivile", "Stato civile", 250, 250, false}, F::Civile},
        {{"colTitoli", "Titoli e qualifiche", 280, 280, true}, F::Titoli},
        {{"colProdotti", "Prodotti e servizi di interesse", 300, 300, false}, F::Prodotti},
        {{"colZona", "Zona", 250, 250, false}, F::Zona},
        {{"colQuestioni", "Questioni in sospeso", 300, 300, true}, F::Questioni},
        {{"colNote", "Note", 350, 300, true}, F::Note},
    };
    return columns;
}

// What the grid keeps of each contact: the field of each column, in column order, then the
// provinces of the place columns; and where each column's province lies among them (-1: none).
struct KeptFields {
    QList<FieldSpec> fields;
    QList<int> provinceAt;
};

const KeptFields &keptFields()
{
    static const KeptFields kept = [] {
        KeptFields made;
        for (const ExportColumn &column : exportColumns())
            made.fields.append(kContattoLayout[std::size_t(column.field)]);
        for (const ExportColumn &column : exportColumns()) {
            made.provinceAt.append(column.province ? int(made.fields.size()) : -1);
            if (column.province)
                made.fields.append(kContattoLayout[std::size_t(*column.province)]);
        }
        return made;
    }();
    return kept;
}

// A place is its municipality, one blank and its province, each trimmed: an empty province
// leaves the blank at the end.
QByteArrayView cellBytes(const PackedRecords &records, int record, int column, QByteArray &scratch)
{
    const QByteArrayView field = records.field(record, column - 1);
    const int province = keptFields().provinceAt.at(column - 1);
    if (province < 0)
        return field;
    scratch.resize(0);
    scratch.append(field).append(' ').append(records.field(record, province));
    return scratch;
}

}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : GridWindow({QStringLiteral(" Esporta archivio contatti in Microsoft Excel"),
                  QStringLiteral(":/images/contatti_esporta.svg"), numberedColumns(exportColumns()),
                  QStringLiteral("Contatti.xls"), QStringLiteral("Riepilogo Contatti"),
                  QStringLiteral("expclienti")},
                 owner)
{
}

// The grid keeps of each contact only the fields it shows: the re-contact flag, the attachments
// and most of the fields' room stay in the file. A file that cannot be read keeps the rows read
// before the failure and is reported.
void TfrmExpClienti::fillGrid()
{
    if (!fillWithRecords(contactFilePath(), TContatto::Size, keptFields().fields, cellBytes))
        showArchiveAccessNotice();
}
