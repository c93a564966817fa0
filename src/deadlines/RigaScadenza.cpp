#include "deadlines/RigaScadenza.h"

void appendRigaScadenza(LineBytes &line, const char *record)
{
    // Only the six fields the line shows are read, straight from the record's bytes as stored:
    // a padded column trims its field as it pads it.
    const auto field = [record](ScadenzaField which) { return TScadenza::stored(record, which); };
    line.appendPadded(field(ScadenzaField::Dettagli), 40);
    line.append("  Data: ");
    line.appendPadded(field(ScadenzaField::Data), 10);
    line.append("  Ora: ");
    line.appendPadded(field(ScadenzaField::Ora), 5);
    line.append("  Contatto: ");
    line.appendPadded(field(ScadenzaField::Pagatore), 24);
    line.append("  Tipo:  ");
    line.appendPadded(field(ScadenzaField::Beneficiario), 24);
    line.append("  \x80 ");  // the euro sign is byte 80 in Windows-1252
    line.append(Text::trimmedBytes(field(ScadenzaField::Costo)));
}

QString RigaScadenza(const char *record)
{
    LineBytes line;
    appendRigaScadenza(line, record);
    return line.text();
}
