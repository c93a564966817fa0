#include "contacts/ContactList.h"

#include "common/DataFolder.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "contacts/RigaContatto.h"

#include <cstring>

QString contactFilePath() { return DataFolder::path() + QLatin1String(kContactFileName); }

bool isToRecontact(const char *record)
{
    return FixedField::readFlag(TContatto::get(record, ContattoField::Ricontatta)) == FixedField::Flag::Yes;
}

void handBackContactsWithLine(const QString &line, ContattoField lastField, const ContactHandBack &handBack)
{
    const QString wanted = Text::Trim(line);
    TContatto contact;  // the walk's own record buffer
    try {
        scanRecords(contactFilePath(), TContatto::Size, [&](const char *record, qint64 number) {
            if (Text::Trim(RigaContatto(record, lastField)) == wanted) {
                std::memcpy(contact.data(), record, TContatto::Size);
                handBack(contact, number);
            }
            return true;
        });
    } catch (const ArchiveError &) {
        // The list window closes without a message.
    }
}
