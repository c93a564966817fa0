/*
 * Fills the re-contact list by scanning the whole contact file for records whose re-contact flag
 * is set, with one RigaContatto line each ending in the pending issues. A double-clicked line's
 * contact is loaded into the contact editor through handBackContactsWithLine.
 */
#include "contacts/Ricontatta.h"

#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "contacts/Clienti.h"
#include "contacts/ContactList.h"
#include "contacts/RigaContatto.h"

TfrmRicontatta *frmRicontatta = nullptr;
QString TfrmRicontatta::LastSearch;

namespace {

// The list shows each contact's pending issues at the end of its line.
constexpr ContattoField kLastField = ContattoField::Questioni;

}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : ListWindow({QStringLiteral(" Riepilogo persone da ricontattare"),
                  QStringLiteral(":/images/contatti_ricontatta.svg"),
                  QStringLiteral("Riepilogo persone da ricontattare"), &LastSearch},
                 owner)
{
}

void TfrmRicontatta::fillList()
{
    QStringList found;
    try {
        scanRecords(contactFilePath(), TContatto::Size, [&found](const char *record, qint64) {
            if (isToRecontact(record))
                found.append(RigaContatto(record, kLastField));
            return true;
        });
    } catch (const ArchiveError &) {
        setLines(std::move(found));  // what was read stays usable, and the user is told
        showArchiveAccessNotice();
        return;
    }
    setLines(std::move(found));
}

void TfrmRicontatta::loadLine(const QString &line)
{
    // The same kLastField builds the compared lines, so a line shown here matches its own record;
    // when several records give the same line, the editor ends up with the last one.
    handBackContactsWithLine(line, kLastField,
                             [](const TContatto &contact, qint64 number) { frmClienti->loadRecord(contact, number); });
}
