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
    qint64 foundNumber = 0;
    try {
        scanRecordsWithLine(frmTermario->archivePath(), TScadenza::Size, line, appendRigaScadenza,
                            [&](const char *record, qint64 number) {
                                std::memcpy(found.data(), record, TScadenza::Size);
                                foundNumber = number;
                                return true;
                            });
    } catch (const ArchiveError &) {
        // The window closes without a message; a record found before the failure is loaded.
    }
    if (foundNumber > 0)
        frmTermario->loadRecord(found, foundNumber);
}

StateListWindow::StateListWindow(const Kind &kind, StateList list, QWidget *owner)
    : ListWindow(kind, owner), m_list(list)
{
}

void StateListWindow::fillList()
{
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
