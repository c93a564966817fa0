#include "contacts/RigaContatto.h"

void appendRigaContatto(LineBytes &line, const char *record, ContattoField lastField)
{
    // Only the five fields the line shows are read, straight from the record's bytes as stored:
    // a padded column trims its field as it pads it.
    const auto field = [record](ContattoField which) { return TContatto::stored(record, which); };
    line.appendPadded(field(ContattoField::Cliente), 26);
    line.append("  Tel. ");
    line.appendPadded(field(ContattoField::Recapito), 15);
    line.append("  ");
    line.appendPadded(field(ContattoField::Occupazione), 25);
    line.append("  Prod. ");
    line.appendPadded(field(ContattoField::Prodotti), 30);
    line.append("  ");
    line.append(Text::trimmedBytes(field(lastField)));
}

QString RigaContatto(const char *record, ContattoField lastField)
{
    LineBytes line;
    appendRigaContatto(line, record, lastField);
    return line.text();
}
