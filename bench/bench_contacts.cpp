// The contact register's list and grid windows on a large contact file: the search with no
// criterion and with two, the re-contact list, the double-click hand-back, filling the export
// grid and writing the export file. Each is measured against the floor of the same run: reading
// the same file into a reused buffer, plus sorting as many lines where the window sorts, plus
// writing as many bytes where it writes. Also prints the memory a filled list and a filled grid
// take, against the file's size.
// Usage: bench_contacts [records]. Runs on the offscreen platform unless QT_QPA_PLATFORM names one.
#include "Floor.h"
#include "SampleData.h"
#include "WindowBench.h"

#include "common/DataFolder.h"
#include "contacts/Clienti.h"
#include "contacts/ContactList.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/TrovaClienti.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace WindowBench;

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

class ContactBench {
public:
    ContactBench(const QString &path, const ScriptedMessages &messages) : m_path(path), m_messages(messages) {}

    double readFloor()
    {
        return Floor::bestSeconds(kRuns, [this] { return Floor::readFloor(m_path, m_buffer); });
    }
    double readAndSortFloor(const QStringList &lines)
    {
        return readFloor() + Floor::bestSeconds(kRuns, [&lines] { return Floor::sortFloor(lines); });
    }
    qint64 fileBytes() const { return QFileInfo(m_path).size(); }

    // A search from its criteria panel; returns one line it found.
    QString search(const QString &name, const QList<std::pair<QString, QString>> &criteria)
    {
        TfrmTrovaClienti window(frmClienti);
        window.lblMemory->setText(QStringLiteral("clienti"));
        showAndPaint(window);
        for (const auto &[box, text] : criteria)
            window.findChild<QLineEdit *>(box)->setText(text);
        const double seconds = bestSeconds([] {}, [&window] { window.btnCercaClick(); });
        m_messages.check();
        if (window.lines().isEmpty())
            throw std::runtime_error("the search found no record");
        std::printf("%s: %lld lines found\n", qPrintable(name), static_cast<long long>(window.lines().size()));
        Floor::printRatio(name, seconds, readAndSortFloor(window.lines()));
        return window.lines().at(window.lines().size() / 2);
    }

    void searchMemory()
    {
        MemoryProbe probe;
        TfrmTrovaClienti window(frmClienti);
        showAndPaint(window);
        window.btnCercaClick();
        probe.print(QStringLiteral("search_list"), fileBytes());
    }

    void recontactList()
    {
        {
            TfrmRicontatta window(frmClienti);
            const double fill = bestSeconds([&window] { window.close(); }, [&window] { showAndPaint(window); });
            m_messages.check();
            if (window.lines().isEmpty())
                throw std::runtime_error("no contact to contact again");
            Floor::printRatio(QStringLiteral("recontact_list"), fill, readAndSortFloor(window.lines()));
            window.close();
        }
        MemoryProbe probe;
        TfrmRicontatta window(frmClienti);
        showAndPaint(window);
        probe.print(QStringLiteral("recontact_list"), fileBytes());
    }

    // The walk a double click makes over the whole file, loading the contact behind the line.
    void handBack(const QString &line)
    {
        qint64 loaded = 0;
        const double seconds = bestSeconds([&loaded] { loaded = 0; }, [&line, &loaded] {
            handBackContactsWithLine(line, ContattoField::Note, [&loaded](const TContatto &contact, qint64 number) {
                frmClienti->loadRecord(contact, number);
                ++loaded;
            });
        });
        if (loaded == 0)
            throw std::runtime_error("the double click found no contact behind its line");
        Floor::printRatio(QStringLiteral("double_click_hand_back"), seconds, readFloor());
    }

    void exportGridAndFile()
    {
        {
            // A fresh window each run, as each opening makes one: letting the previous grid go
            // is not part of what the user waits for.
            std::unique_ptr<TfrmExpClienti> window;
            const double fill = bestSeconds(
                [&window] {
                    window.reset();
                    window = std::make_unique<TfrmExpClienti>(frmClienti);
                },
                [&window] { showAndPaint(*window); });
            m_messages.check();
            Floor::printRatio(QStringLiteral("export_grid_fill"), fill, readFloor());

            const double write = bestSeconds([] {}, [&window] { window->cmdEsportaClick(); });
            m_messages.check();
            const qint64 written = QFileInfo(DataFolder::path() + QStringLiteral("Contatti.xls")).size();
            if (written == 0)
                throw std::runtime_error("the export left no spreadsheet file");
            std::printf("export_file: %.1f MB written\n", double(written) / kMiB);
            const double writeFloor = Floor::bestSeconds(kRuns, [written] { return Floor::writeFloor(written); });
            Floor::printRatio(QStringLiteral("export_file_write"), write, writeFloor);
        }
        MemoryProbe probe;
        TfrmExpClienti window(frmClienti);
        showAndPaint(window);
        probe.print(QStringLiteral("export_grid"), fileBytes());
    }

private:
    QString m_path;
    const ScriptedMessages &m_messages;
    std::vector<char> m_buffer;
};

int parseRecords(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return 100000;
    bool ok = false;
    const int records = arguments.at(1).toInt(&ok);
    return ok && records > 0 ? records : 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = parseRecords(app.arguments());
    if (records == 0) {
        std::fprintf(stderr, "usage: bench_contacts [records]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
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
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
