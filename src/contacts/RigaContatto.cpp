#include "contacts/RigaContatto.h"

#include "deadlines/RigaScadenza.h"

QString RigaContatto(const char *record, ContattoField lastField)
{
    // Only the five fields the line shows are decoded: a list builds one line per record.
    QString line;
    line.reserve(180);
    line += padOrCut(TContatto::get(record, ContattoField::Cliente), 26);
    line += u"  Tel. ";
    line += padOrCut(TContatto::get(record, ContattoField::Recapito), 15);
    line += u"  ";
    line += padOrCut(TContatto::get(record, ContattoField::Occupazione), 25);
    line += u"  Prod. ";
    line += padOrCut(TContatto::get(record, ContattoField::Prodotti), 30);
    line += u"  ";
    line += TContatto::get(record, lastField);
    return line;
}
