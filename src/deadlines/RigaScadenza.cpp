#include "deadlines/RigaScadenza.h"

#include "common/Text.h"

QString RigaScadenza(const char *record)
{
    // Only the six fields the line shows are decoded: a list window builds one line per record.
    const auto field = [record](ScadenzaField which) { return TScadenza::get(record, which); };
    QString line;
    line.reserve(160);
    Text::appendPadded(line, field(ScadenzaField::Dettagli), 40);
    line += u"  Data: ";
    Text::appendPadded(line, field(ScadenzaField::Data), 10);
    line += u"  Ora: ";
    Text::appendPadded(line, field(ScadenzaField::Ora), 5);
    line += u"  Contatto: ";
    Text::appendPadded(line, field(ScadenzaField::Pagatore), 24);
    line += u"  Tipo:  ";
    Text::appendPadded(line, field(ScadenzaField::Beneficiario), 24);
    line += u"  € ";
    line += field(ScadenzaField::Costo);
    return line;
}
