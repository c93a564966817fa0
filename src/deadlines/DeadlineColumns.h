#pragma once
// The grid columns that show a deadline record's fields, from "Data scadenza" to "Note": the year
// export and the period lists show these alike, each window adding its own columns after them.
#include "common/GridModel.h"
#include "deadlines/Scadenza.h"

#include <QList>

// A grid column and the record field its cells show, trimmed.
struct DeadlineColumn {
    GridColumn column;
    ScadenzaField field;
};

// Header, screen width, export width and editability as the year export has them; a period list
// adjusts the few that differ in its own copy.
inline const QList<DeadlineColumn> &deadlineColumns()
{
    static const QList<DeadlineColumn> columns = {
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
    };
    return columns;
}

// The record field each column shows, in column order: what a grid of these columns keeps of a
// record.
inline QList<FieldSpec> fieldsOf(const QList<DeadlineColumn> &columns)
{
    QList<FieldSpec> fields;
    fields.reserve(columns.size());
    for (const DeadlineColumn &column : columns)
        fields.append(kScadenzaLayout[std::size_t(column.field)]);
    return fields;
}
