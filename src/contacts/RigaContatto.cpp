#include "contacts/RigaContatto.h"

#include "common/Text.h"

QString RigaContatto(const char *record, ContattoField lastField)
{
    // Only the five fields the line shows are decoded: a list builds one line per record.
    QString line;
    line.reserve(180);
    Text::appendPadded(line, TContatto::get(record, ContattoField::Cliente), 26);
    line += u"  Tel. ";
    Text::appendPadded(line, TContatto::get(record, ContattoField::Recapito), 15);
    line += u"  ";
    Text::appendPadded(line, TContatto::get(record, ContattoField::Occupazione), 25);
    line += u"  Prod. ";
    Text::appendPadded(line, TContatto::get(record, ContattoField::Prodotti), 30);
    line += u"  ";
    line += TContatto::get(record, lastField);
    return line;
}
