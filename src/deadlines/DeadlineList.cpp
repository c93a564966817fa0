/*
 * Backs the deadline state lists. fillList scans the deadline editor's archive for records in this
 * window's StateList, and reloadIntoEditor loads each record whose RigaScadenza line matches a
 * chosen one into the editor.
 */
#include "deadlines/DeadlineList.h"

#include "common/Clock.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Termario.h"

#include <cstring>

void reloadIntoEditor(const QString &line)
{
    TScadenza found;
    // Each match is copied into the same buffer and loaded at once, so when several records share
    // a line the editor ends with the last one.
    visitRecordsWithLine(frmTermario->archivePath(), TScadenza::Size, line, appendRigaScadenza,
                         [&found](const char *record, qint64 number) {
                             std::memcpy(found.data(), record, TScadenza::Size);
                             frmTermario->loadRecord(found, number);
                             return true;
                         });
}

StateListWindow::StateListWindow(const Kind &kind, StateList list, QWidget *owner)
    : ListWindow(kind, owner), m_list(list)
{
}

void StateListWindow::fillList()
{
    // Read once, so every record is judged against the same day even if the scan runs past
    // midnight.
    const QDate today = Clock::today();
    QStringList found;
    try {
        scanRecords(frmTermario->archivePath(), TScadenza::Size, [&](const char *record, qint64) {
            if (isInStateList(m_list, record, today))
                found.append(RigaScadenza(record));
            return true;
        });
    } catch (const ArchiveError &) {
        setLines(std::move(found));  // what was read stays usable, and the user is told
        showArchiveAccessNotice();
        return;
    }
    setLines(std::move(found));
}
