// The list and grid windows of the deadline register on a large year: filling each state list, a
// search with two criteria, a find-next that wraps around the whole list, the double-click
// reload, filling the export grid and writing the export file. Each is measured against the floor
// of the same run: reading the same file into a reused buffer, plus sorting as many lines where
// the window sorts, plus writing as many bytes where it writes. Also prints the memory a filled
// list and a filled grid take, against the file's size.
// Usage: bench_lists [records]. Runs on the offscreen platform unless QT_QPA_PLATFORM names one.
#include "Floor.h"
#include "SampleData.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/Termario.h"
#include "deadlines/TrovaTermario.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kMB = 1e6;  // as file sizes are told to users

double kibToMB(qint64 kib) { return double(kib) * 1024.0 / kMB; }

// Answers the export's two questions (export now: Yes; open the file: No) and fails the run on
// any other message, such as the notice of an archive that could not be read: figures taken
// past it would measure nothing.
class ScriptedMessages {
public:
    ScriptedMessages()
    {
        Messages::setHandler([this](MsgKind kind, const QString &text) {
            if (kind == MsgKind::Question && text.startsWith(QStringLiteral("L'esportazione")))
                return true;
            if (kind == MsgKind::Question && text.startsWith(QStringLiteral("Le schede in archivio")))
                return false;
            m_unexpected.append(text);
            return false;
        });
    }
    ~ScriptedMessages() { Messages::setHandler({}); }

    void check() const
    {
        if (!m_unexpected.isEmpty())
            throw std::runtime_error("unexpected message: " + m_unexpected.first().toStdString());
    }

private:
    QStringList m_unexpected;
};

// Shows the window and lets it paint once: what a user waits for when it opens.
void showAndPaint(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
}

// The best time of `runs` runs of `work`, each after an untimed `prepare`.
double bestSeconds(const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

// One line of /proc/self/status, in KiB; -1 when missing.
qint64 statusKiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The memory that filling a window takes: resident size at its highest while the window fills,
// less the resident size before. Freed memory is handed back first, so that what earlier
// measurements left in the allocator does not hide the growth.
class MemoryProbe {
public:
    MemoryProbe()
    {
        malloc_trim(0);
        m_before = statusKiB("VmRSS");
        // Writing 5 here starts the peak over from the present size (Linux).
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        m_peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
    }

    void print(const QString &name, qint64 fileBytes) const
    {
        const qint64 filled = statusKiB("VmRSS");
        const qint64 peak = m_peakReset ? statusKiB("VmHWM") : filled;
        const QByteArray text = name.toUtf8();
        std::printf("%s: resident %.1f MB before filling, %.1f MB filled, %.1f MB more %s\n",
                    text.constData(), kibToMB(m_before), kibToMB(filled), kibToMB(peak - m_before),
                    m_peakReset ? "at the peak" : "once filled (the peak cannot be reset here)");
        std::printf("%s memory %.1f file %.1f\n", text.constData(), kibToMB(peak - m_before),
                    double(fileBytes) / kMB);
        std::fflush(stdout);
    }

private:
    qint64 m_before = 0;
    bool m_peakReset = false;
};

class ListBench {
public:
    ListBench(const QString &path, const ScriptedMessages &messages) : m_path(path), m_messages(messages)
    {
    }

    double readFloor()
    {
        return Floor::bestSeconds(kRuns, [this] { return Floor::readFloor(m_path, m_buffer); });
    }
    double readAndSortFloor(const QStringList &lines)
    {
        return readFloor() + Floor::bestSeconds(kRuns, [&lines] { return Floor::sortFloor(lines); });
    }
    qint64 fileBytes() const { return QFileInfo(m_path).size(); }

    // Each opening is a fresh window, as the editor opens it; showing it fills it.
    template <typename Window>
    void stateList(const QString &name)
    {
        std::unique_ptr<Window> window;
        const auto fresh = [&window] { window = std::make_unique<Window>(frmTermario); };
        const double fill = bestSeconds(fresh, [&window] { showAndPaint(*window); });
        m_messages.check();
        Floor::printRatio(name, fill, readAndSortFloor(window->lines()));
        window.reset();

        MemoryProbe probe;
        fresh();
        showAndPaint(*window);
        probe.print(name, fileBytes());
    }

    // Two criteria: the records of March whose type is a payment.
    void search()
    {
        TfrmTrovaTermario window(frmTermario);
        window.lblMemory->setText(QStringLiteral("Termario"));
        showAndPaint(window);
        window.txtData->setText(QStringLiteral("/03/"));
        window.txtBeneficiario->setText(QStringLiteral("Pagamento"));
        const double seconds = bestSeconds([] {}, [&window] { window.btnCercaClick(); });
        m_messages.check();
        if (window.lines().isEmpty())
            throw std::runtime_error("the search found no record");
        std::printf("search: %lld lines found\n", static_cast<long long>(window.lines().size()));
        Floor::printRatio(QStringLiteral("search_two_criteria"), seconds, readAndSortFloor(window.lines()));
    }

    // Find-next from a line with a text that no other line holds, the same text as the last
    // search: the walk reads through every other line and comes back. Then the double click on
    // that line, which reads the whole archive for the record behind it.
    void findNextAndReload()
    {
        TfrmConfermati window(frmTermario);
        showAndPaint(window);
        const auto [row, text] = loneText(window.lines());
        const QString line = window.lines().at(row);
        std::printf("find_next: \"%s\", held by line %d of %lld\n", text.toUtf8().constData(), row + 1,
                    static_cast<long long>(window.lines().size()));
        window.txtTrova->setText(text);
        select(window, row);
        window.btnTrovaClick();  // a new text: finds the line itself and becomes the last search
        const double findNext = bestSeconds([&window, row] { select(window, row); },
                                            [&window] { window.btnTrovaClick(); });
        if (window.selectedRow() != row)
            throw std::runtime_error("find-next did not come back to the line it started from");
        Floor::printRatio(QStringLiteral("find_next_wrap"), findNext, readFloor());

        const double reload = bestSeconds([] {}, [&line] { reloadIntoEditor(line); });
        m_messages.check();
        Floor::printRatio(QStringLiteral("double_click_reload"), reload, readFloor());
    }

    void exportGridAndFile()
    {
        std::unique_ptr<TfrmExpTermario> window;
        const auto fresh = [&window] { window = std::make_unique<TfrmExpTermario>(frmTermario); };
        const double fill = bestSeconds(fresh, [&window] { showAndPaint(*window); });
        m_messages.check();
        Floor::printRatio(QStringLiteral("export_grid_fill"), fill, readFloor());

        const double write = bestSeconds([] {}, [&window] { window->cmdEsportaClick(); });
        m_messages.check();
        const qint64 written = exportBytes();
        std::printf("export_file: %.1f MB written\n", double(written) / kMB);
        // The export's floor is the year read from the archive plus the file's bytes written;
        // the ratio to the writing alone is shown too.
        const double writeFloor = Floor::bestSeconds(kRuns, [written] { return Floor::writeFloor(written); });
        std::printf("export_file_write to the writing alone: %.2f\n", write / writeFloor);
        Floor::printRatio(QStringLiteral("export_file_write"), write, readFloor() + writeFloor);
        window.reset();

        MemoryProbe probe;
        fresh();
        showAndPaint(*window);
        probe.print(QStringLiteral("export_grid"), fileBytes());
    }

private:
    static void select(ListWindow &window, int row)
    {
        window.lstRecords->selectionModel()->setCurrentIndex(window.lstRecords->model()->index(row, 0),
                                                             QItemSelectionModel::ClearAndSelect);
    }

    // The first line that holds a text no other line holds, and that text: the shortest end of
    // the line (its amount, then more) that will do, so that a search for it looks at every
    // place of every other line.
    static std::pair<int, QString> loneText(const QStringList &lines)
    {
        QStringList lowered;
        for (const QString &line : lines)
            lowered.append(Text::LowerAZ(line));
        const auto heldOnce = [&lowered](const QString &wanted) {
            return std::count_if(lowered.cbegin(), lowered.cend(),
                                 [&wanted](const QString &line) { return line.contains(wanted); }) == 1;
        };
        for (int row = 0; row < lowered.size(); ++row) {
            const QString &line = lowered.at(row);
            qsizetype length = std::min<qsizetype>(8, line.size());
            for (;; length = std::min(2 * length, line.size())) {
                if (heldOnce(line.right(length)))
                    return {row, lines.at(row).right(length)};
                if (length == line.size())
                    break;
            }
        }
        throw std::runtime_error("every line of the list is held by another");
    }

    // The size of the spreadsheet file the export left in the data folder.
    static qint64 exportBytes()
    {
        const QFileInfoList files =
            QDir(DataFolder::path()).entryInfoList({QStringLiteral("*.xls")}, QDir::Files);
        if (files.size() != 1)
            throw std::runtime_error("the export left no spreadsheet file");
        return files.first().size();
    }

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
        std::fprintf(stderr, "usage: bench_lists [records]\n");
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
        DataFolder::set(dir.path());
        const QString path = DataFolder::path() + QStringLiteral("2024.ter");
        SampleData::writeYear(path, 2024, records, 2024);
        // Halfway through the year, so that the expired list holds about half the open commitments.
        Clock::set(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
        createWindows();
        frmTermario->lblFile->setText(path);

        ScriptedMessages messages;
        ListBench bench(path, messages);
        bench.stateList<TfrmDaConfermare>(QStringLiteral("list_da_confermare"));
        bench.stateList<TfrmConfermati>(QStringLiteral("list_confermati"));
        bench.stateList<TfrmNonConfermati>(QStringLiteral("list_non_confermati"));
        bench.search();
        bench.findNextAndReload();
        bench.exportGridAndFile();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
