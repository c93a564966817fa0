// The contact register's list and grid windows on a large contact file: the search with no
// criterion and with two, the re-contact list, the double-click hand-back, filling the export
// grid and writing the export file. Each is measured against the floor of the same run: reading
// the same file in blocks into a reused buffer, plus sorting the window's lines from file order
// where the window sorts; the export's writing against writing its bytes synced once. Also prints
// the memory a filled list and a filled grid take, against the file's size.
// Usage: bench_contacts [--records N]. Runs on the offscreen platform unless QT_QPA_PLATFORM names one.
#include "Floor.h"
#include "SampleData.h"
#include "WindowBench.h"

#include "common/DataFolder.h"
#include "contacts/Clienti.h"
#include "contacts/ContactList.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/RigaContatto.h"
#include "contacts/TrovaClienti.h"
#include "shell/Windows.h"

#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <stdexcept>

using namespace WindowBench;

namespace {

class ContactBench {
public:
    ContactBench(const QString &path, const ScriptedMessages &messages) : m_archive(path), m_messages(messages) {}

    // A search from its criteria panel; returns one line it found.
    QString search(const QString &name, const QList<std::pair<QString, QString>> &criteria)
    {
        TfrmTrovaClienti window(frmClienti);
        window.lblMemory->setText(QStringLiteral("clienti"));
        showAndPaint(window);
        for (const auto &[box, text] : criteria)
            window.findChild<QLineEdit *>(box)->setText(text);
        const double seconds = Floor::bestSeconds([] {}, [&window] { window.btnCercaClick(); });
        m_messages.check();
        if (window.lines().isEmpty())
            throw std::runtime_error("the search found no record");
        std::printf("%s: %lld lines found\n", qPrintable(name), static_cast<long long>(window.lines().size()));
        Floor::printRatio(name, seconds, readAndSortSeconds(window.lines(), ContattoField::Note));
        return window.lines().at(window.lines().size() / 2);
    }

    void searchMemory()
    {
        MemoryProbe probe;
        TfrmTrovaClienti window(frmClienti);
        showAndPaint(window);
        window.btnCercaClick();
        probe.print(QStringLiteral("search_list"), m_archive.bytes());
    }

    void recontactList()
    {
        {
            TfrmRicontatta window(frmClienti);
            const double fill = Floor::bestSeconds([&window] { window.close(); }, [&window] { showAndPaint(window); });
            m_messages.check();
            if (window.lines().isEmpty())
                throw std::runtime_error("no contact to contact again");
            Floor::printRatio(QStringLiteral("recontact_list"), fill,
                              readAndSortSeconds(window.lines(), ContattoField::Questioni));
            window.close();
        }
        measureMemory<TfrmRicontatta>(QStringLiteral("recontact_list"), frmClienti, m_archive.bytes());
    }

    // The walk a double click makes over the whole file, loading the contact behind the line.
    void handBack(const QString &line)
    {
        qint64 loaded = 0;
        const double seconds = Floor::bestSeconds([&loaded] { loaded = 0; }, [&line, &loaded] {
            handBackContactsWithLine(line, ContattoField::Note, [&loaded](const TContatto &contact, qint64 number) {
                frmClienti->loadRecord(contact, number);
                ++loaded;
            });
        });
        if (loaded == 0)
            throw std::runtime_error("the double click found no contact behind its line");
        Floor::printRatio(QStringLiteral("double_click_hand_back"), seconds, m_archive.readSeconds());
    }

    void exportGridAndFile()
    {
        measureExport<TfrmExpClienti>(frmClienti, m_archive, QStringLiteral("Contatti.xls"), m_messages);
    }

private:
    // Reading the file plus sorting a window's lines, which end with `lastField`, as the window
    // collects them.
    double readAndSortSeconds(const QStringList &windowLines, ContattoField lastField)
    {
        const auto lineOf = [lastField](const char *record) { return RigaContatto(record, lastField); };
        return m_archive.readAndSortSeconds(
            Floor::inFileOrder(windowLines, m_archive.path(), TContatto::Size, lineOf));
    }

    Floor::Archive m_archive;
    const ScriptedMessages &m_messages;
};

}  // namespace

int main(int argc, char **argv)
{
    return runMain(argc, argv, [](int records) {
        const SampleData::Folder dir;
        DataFolder::set(dir.path());
        const QString path = contactFilePath();
        SampleData::writeContacts(path, records, 2026);
        createWindows();

        ScriptedMessages messages;
        ContactBench bench(path, messages);
        const QString line = bench.search(QStringLiteral("search_no_criterion"), {});
        bench.search(QStringLiteral("search_two_criteria"), {{"txtComuneRes", "Roma"}, {"txtOccupazione", "medico"}});
        bench.searchMemory();
        bench.recontactList();
        bench.handBack(line);
        bench.exportGridAndFile();
    });
}
