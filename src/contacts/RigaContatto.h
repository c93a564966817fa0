#pragma once
// The one-line form of a contact that the contact search and the re-contact list show, sort,
// print and compare.
#include "common/LineBytes.h"
#include "contacts/Contatto.h"

#include <QString>

// Name (26), "  Tel. ", preferred contact (15), two blanks, occupation (25), "  Prod. ",
// products (30), two blanks, then `lastField` whole: each value trimmed, then filled with
// blanks or cut to its width, so the last field always starts at character 116 (index 115).
// The search ends its lines with the notes, the re-contact list with the pending issues.
QString RigaContatto(const char *record, ContattoField lastField);
inline QString RigaContatto(const TContatto &record, ContattoField lastField)
{
    return RigaContatto(record.data(), lastField);
}
// The same line as its Windows-1252 bytes, appended to `line`: what a double click compares.
void appendRigaContatto(LineBytes &line, const char *record, ContattoField lastField);
