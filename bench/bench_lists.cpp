// The list and grid windows of the deadline register on a large year: filling each state list, a
// search with two criteria, a find-next that wraps around the whole list, the double-click
// reload, filling the export grid and writing the export file. Each is measured against the floor
// of the same run: reading the same file in blocks into a reused buffer, plus sorting the window's
// lines from file order where the window sorts; the find-next against one scan of the lines, the
// export's writing against writing its bytes synced once. Also prints the memory a filled list
// and a filled grid take, against the file's size.
// Usage: bench_lists [--records N]. Runs on the offscreen platform unless QT_QPA_PLATFORM names one.
#include "Floor.h"
#include "SampleData.h"
#include "WindowBench.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/Text.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Termario.h"
#include "deadlines/TrovaTermario.h"
#include "shell/Windows.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace WindowBench;

namespace {

class ListBench {
public:
    ListBench(const QString &path, const ScriptedMessages &messages) : m_archive(path), m_messages(messages) {}

    // Each opening is a fresh window, as the editor opens it; showing it fills it.
    template <typename Window>
    void stateList(const QString &name)
    {
        {
            std::unique_ptr<Window> window;
            const double fill = bestShowSeconds(frmTermario, window);
            m_messages.check();
            Floor::printRatio(name, fill, readAndSortSeconds(window->lines()));
        }
        measureMemory<Window>(name, frmTermario, m_archive.bytes());
    }

    // Two criteria: the records of March whose type is a payment.
    void search()
    {
        TfrmTrovaTermario window(frmTermario);
        window.lblMemory->setText(QStringLiteral("Termario"));
        showAndPaint(window);
        window.txtData->setText(QStringLiteral("/03/"));
        window.txtBeneficiario->setText(QStringLiteral("Pagamento"));
        const double seconds = Floor::bestSeconds([] {}, [&window] { window.btnCercaClick(); });
        m_messages.check();
        if (window.lines().isEmpty())
            throw std::runtime_error("the search found no record");
        std::printf("search: %lld lines found\n", static_cast<long long>(window.lines().size()));
        Floor::printRatio(QStringLiteral("search_two_criteria"), seconds, readAndSortSeconds(window.lines()));
    }

    // Find-next from a line with a text that no other line holds, the same text as the last
    // search: the walk reads through every other line and comes back, against one scan of the
    // lines for the text. Then the double click on that line, which reads the whole archive for
    // the record behind it.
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
        const double findNext = Floor::bestSeconds([&window, row] { select(window, row); },
                                                   [&window] { window.btnTrovaClick(); });
        if (window.selectedRow() != row)
            throw std::runtime_error("find-next did not come back to the line it started from");
        const QStringList &lines = window.lines();
        Floor::printRatio(QStringLiteral("find_next_wrap"), findNext,
                          Floor::bestSeconds([&lines, &text] { return Floor::scanFloor(lines, text); }));

        const double reload = Floor::bestSeconds([] {}, [&line] { reloadIntoEditor(line); });
        m_messages.check();
        Floor::printRatio(QStringLiteral("double_click_reload"), reload, m_archive.readSeconds());
    }

    void exportGridAndFile()
    {
        measureExport<TfrmExpTermario>(frmTermario, m_archive, QStringLiteral("Scadenze_e_Appuntamenti.xls"),
                                       m_messages);
    }

private:
    // Reading the archive plus sorting a window's lines as the window collects them.
    double readAndSortSeconds(const QStringList &windowLines)
    {
        const auto lineOf = [](const char *record) { return RigaScadenza(record); };
        return m_archive.readAndSortSeconds(
            Floor::inFileOrder(windowLines, m_archive.path(), TScadenza::Size, lineOf));
    }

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

    Floor::Archive m_archive;
    const ScriptedMessages &m_messages;
};

}  // namespace

int main(int argc, char **argv)
{
    return runMain(argc, argv, [](int records) {
        const SampleData::Folder dir;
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
    });
}
