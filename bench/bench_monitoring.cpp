// Deadline monitoring on a year of 100,000 records, each figure against the floor of the same
// run (reading the same file in blocks into a reused buffer, plus sorting as many list lines, in
// file order, as the window lists): the alert window's scan, the day, month and imminent lists
// filled and sorted, the cost summary of the whole year with both filters empty, and its print
// preparation.
// Usage: bench_monitoring [--records N]. Runs off screen; the sample files go to a temporary folder.
#include "Floor.h"
#include "SampleData.h"
#include "WindowBench.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Scadenza.h"
#include "monitoring/ExpGiornaliere.h"
#include "monitoring/ExpImminenti.h"
#include "monitoring/ExpMensili.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/RiepCosti.h"
#include "monitoring/Scadenze.h"
#include "shell/Windows.h"

#include <QCalendarWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace WindowBench;

namespace {

constexpr int kYear = 2024;

// The list lines of the first `count` records, for the floor's sort.
QStringList floorLines(const QString &path, qint64 count)
{
    QStringList lines;
    scanRecords(path, TScadenza::Size, [&](const char *record, qint64 number) {
        lines.append(RigaScadenza(record));
        return number < count;
    });
    return lines;
}

// A copy of the year whose every record is imminent from 1 January on: not fulfilled, with a
// notice longer than the year.
void writeAllImminent(const QString &from, const QString &to)
{
    RecordFile out(TScadenza::Size);
    ApriArchivio(out, to);
    TScadenza record;
    scanRecords(from, TScadenza::Size, [&](const char *bytes, qint64) {
        std::copy(bytes, bytes + TScadenza::Size, record.data());
        record.set(ScadenzaField::Effettuata, QStringLiteral("No"));
        record.set(ScadenzaField::Avviso, QStringLiteral("400"));
        out.append(record.data());
        return true;
    });
}

// The floor of a window that lists `rows` lines: reading its archive from the page cache, then
// sorting as many of the archive's list lines, in file order.
double floorSeconds(const QString &archive, qint64 rows)
{
    return Floor::Archive(archive).readAndSortSeconds(rows > 0 ? floorLines(archive, rows) : QStringList());
}

template <typename Window>
qint64 measurePeriodList(const QString &name, const QString &archive)
{
    std::unique_ptr<Window> list;
    const double seconds = bestShowSeconds(frmScadenze, list);
    const qint64 rows = list->grid()->rowCount();
    list.reset();
    Floor::printRatio(name, seconds, floorSeconds(archive, rows));
    return rows;
}

void setToday(const QDate &day) { Clock::set(QDateTime(day, QTime(9, 0))); }

void run(int records)
{
    const SampleData::Folder yearDir, imminentDir, pastDir;
    const QString yearFile = QStringLiteral("%1.ter").arg(kYear);
    const QString year = yearDir.filePath(yearFile);
    SampleData::writeYear(year, kYear, records, kYear);
    const QString imminent = imminentDir.filePath(yearFile);
    writeAllImminent(year, imminent);
    // Last year's records in this year's file: nothing is imminent, the scan reads every record.
    const QString past = pastDir.filePath(QStringLiteral("%1.ter").arg(kYear + 1));
    if (!QFile::copy(year, past))
        throw std::runtime_error("cannot copy the sample year");

    ScriptedMessages messages;  // any message would mean a failed reading
    createWindows();

    DataFolder::set(pastDir.path());
    setToday(QDate(kYear + 1, 3, 1));
    const double scan = Floor::bestSeconds([] {
        frmScadenze->show();  // the scan runs at every showing
        frmScadenze->hide();
        return qint64(frmScadenze->btnOK->isEnabled());
    });
    Floor::printRatio(QStringLiteral("alert_scan"), scan, floorSeconds(past, 0));

    DataFolder::set(yearDir.path());
    setToday(QDate(kYear, 3, 1));
    frmScadenze->calAppuntamenti->setSelectedDate(QDate(kYear, 3, 15));
    const qint64 dayRows = measurePeriodList<TfrmExpGiornaliere>(QStringLiteral("day_list"), year);
    const qint64 monthRows = measurePeriodList<TfrmExpMensili>(QStringLiteral("month_list"), year);
    DataFolder::set(imminentDir.path());
    setToday(QDate(kYear, 1, 1));
    const qint64 imminentRows = measurePeriodList<TfrmExpImminenti>(QStringLiteral("imminent_list"), imminent);
    measureMemory<TfrmExpImminenti>(QStringLiteral("imminent_list"), frmScadenze, QFileInfo(imminent).size());

    // The cost summary reads back from the query what a user entered there.
    frmMenuRiepCosti->lblDataInizio->setText(QStringLiteral("01/01/%1").arg(kYear));
    frmMenuRiepCosti->lblDataFine->setText(QStringLiteral("31/12/%1").arg(kYear));
    frmMenuRiepCosti->lblFile->setText(year);
    std::unique_ptr<TfrmRiepCosti> summary;
    const double filling = bestShowSeconds(frmMenuRiepCosti, summary);
    const qint64 summaryRows = summary->lines().size();
    const double summaryFloor = floorSeconds(year, summaryRows);
    Floor::printRatio(QStringLiteral("cost_summary"), filling, summaryFloor);
    // What the print hands to the list summary once the user confirms.
    const double print = Floor::bestSeconds([&summary] {
        return qint64(summary->reportTitle().size() + summary->reportLines().size());
    });
    Floor::printRatio(QStringLiteral("cost_summary_print"), print, summaryFloor);
    summary.reset();
    measureMemory<TfrmRiepCosti>(QStringLiteral("cost_summary"), frmMenuRiepCosti, QFileInfo(year).size());
    messages.check();
    std::printf("rows: day %lld, month %lld, imminent %lld, summary %lld\n", dayRows, monthRows, imminentRows,
                summaryRows);
    destroyWindows();
}

}  // namespace

int main(int argc, char **argv) { return runMain(argc, argv, run); }
