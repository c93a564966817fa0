/*
 * Finds the contact file and hands back the contacts whose shown line matches a chosen one,
 * building each record's line as bytes with appendRigaContatto for the comparison.
 */
#include "contacts/ContactList.h"

#include "common/DataFolder.h"
#include "common/RecordScan.h"
#include "contacts/RigaContatto.h"

#include <cstring>

QString contactFilePath() { return DataFolder::path() + QLatin1String(kContactFileName); }

bool isToRecontact(const char *record)
{
    return TContatto::flag(record, ContattoField::Ricontatta) == FixedField::Flag::Yes;
}

void handBackContactsWithLine(const QString &line, ContattoField lastField, const ContactHandBack &handBack)
{
    TContatto contact;
    const auto appendLine = [lastField](LineBytes &built, const char *record) {
        appendRigaContatto(built, record, lastField);
    };
    visitRecordsWithLine(contactFilePath(), TContatto::Size, line, appendLine, [&](const char *record, qint64 number) {
        // One TContatto is reused for every match, so a routine that keeps a contact must copy it
        // before returning.
        std::memcpy(contact.data(), record, TContatto::Size);
        handBack(contact, number);
        return true;
    });
}
