#include "contacts/ContactList.h"

#include "common/Cp1252.h"
#include "common/DataFolder.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "contacts/RigaContatto.h"

#include <cstring>

QString contactFilePath() { return DataFolder::path() + QLatin1String(kContactFileName); }

bool isToRecontact(const char *record)
{
    return TContatto::flag(record, ContattoField::Ricontatta) == FixedField::Flag::Yes;
}

void handBackContactsWithLine(const QString &line, ContattoField lastField, const ContactHandBack &handBack)
{
    // Each record's line is compared as bytes, never decoded. A line holding a character that
    // no record's line holds equals none.
    const std::optional<QByteArray> wanted = Cp1252::encodeExactly(Text::Trim(line));
    if (!wanted)
        return;
    TContatto contact;  // the walk's own record buffer
    try {
        scanRecords(contactFilePath(), TContatto::Size, [&](const char *record, qint64 number) {
            LineBytes built;
            appendRigaContatto(built, record, lastField);
            if (Text::trimmedBytes(built.bytes()) == *wanted) {
                std::memcpy(contact.data(), record, TContatto::Size);
                handBack(contact, number);
            }
            return true;
        });
    } catch (const ArchiveError &) {
        // The list window closes without a message.
    }
}
