/*
 * Measures the plain physical work a heavy operation cannot avoid, so a benchmark can print its
 * own time as a ratio over it. readFloor, sortFloor, scanFloor and syncedWriteFloor each do one
 * kind of that work and return a figure built from all of it. bestSeconds times such work kRuns
 * times and keeps the fastest run. inFileOrder puts a window's lines back in record order before
 * they are sorted, and runWithCount turns the command line into the count the work receives.
 */
#include "Floor.h"

#include "common/RecordScan.h"
#include "common/Text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unistd.h>

namespace Floor {

namespace {


}  // namespace

qint64 readFloor(const QString &path, std::vector<char> &block)
{
    // The buffer grows only when it is too short, so a buffer reused across runs is allocated and
    // filled on the first call alone.
    if (block.size() < std::size_t(kReadBlockBytes))
        block.resize(std::size_t(kReadBlockBytes));  // zero-filled: every page touched once, here
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot open " + path.toStdString());
    const qint64 size = file.size();
    qint64 done = 0;
    // Reads exactly the size found at open. An empty file returns 0 without a read, and a read
    // that gives nothing before that size is reached throws.
    while (done < size) {
        const qint64 got = file.read(block.data(), std::min(kReadBlockBytes, size - done));
        if (got <= 0)
            throw std::runtime_error("cannot read " + path.toStdString());
        done += got;
    }
    return done;
}

qint64 sortFloor(QStringList lines)
{
    std::sort(lines.begin(), lines.end());
    // The result depends on the sorted order through the first line. Example: ["b", "aa"] sorts to
    // ["aa", "b"] and gives 2 + 2 = 4.
    return lines.isEmpty() ? 0 : lines.size() + lines.first().size();
}

QStringList inFileOrder(const QStringList &lines, const QString &path, int recordSize, const LineOf &lineOf)
{
    // Counts each line's copies so that duplicates are matched one record each. Example: lines x,
    // x, y against records y, x, z, x give y, x, x.
    QHash<QString, int> untaken;
    for (const QString &line : lines)
        ++untaken[line];
    QStringList ordered;
    ordered.reserve(lines.size());
    scanRecords(path, recordSize, [&](const char *record, qint64) {
        QString line = lineOf(record);
        const auto copies = untaken.find(line);
        if (copies != untaken.end() && *copies > 0) {
            --*copies;
            ordered.append(std::move(line));
        }
        return ordered.size() < lines.size();
    });
    if (ordered.size() != lines.size())
        throw std::runtime_error("a line of the window comes from no record of its file");
    return ordered;
}

qint64 scanFloor(const QStringList &lines, const QString &text)
{
    // The text is lowered once here, so the comparison below lowers only the line's side.
    QString wanted = text;
    for (QChar &c : wanted)
        c = QChar(Text::lowerAZ(c.unicode()));
    qint64 holding = 0;
    for (const QString &line : lines) {
        const auto at = std::search(line.cbegin(), line.cend(), wanted.cbegin(), wanted.cend(),
                                    [](QChar a, QChar b) { return Text::lowerAZ(a.unicode()) == b.unicode(); });
        // A line with no match leaves the search at its end. An empty text counts every non-empty
        // line.
        holding += at != line.cend();
    }
    return holding;
}

qint64 syncedWriteFloor(const QByteArray &bytes, const QString &folder)
{
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral("floor-XXXXXX")));
    // Flushing first moves Qt's buffered bytes to the descriptor, so fdatasync covers all of them.
    // A short write throws.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write a temporary file");
    if (::fdatasync(file.handle()) != 0)
        throw std::runtime_error("cannot sync a temporary file");
    file.close();
    return bytes.size();
}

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

double bestSeconds(const std::function<qint64()> &work)
{
    return bestSeconds([] {}, [&work] {
        // The volatile store keeps the call and its result from being dropped as unused.
        volatile qint64 result = work();
        (void)result;
    });
}

qint64 Archive::bytes() const { return QFileInfo(m_path).size(); }

double Archive::readSeconds()
{
    return bestSeconds([this] { return readFloor(m_path, m_block); });
}

double Archive::readAndSortSeconds(const QStringList &fileOrderLines)
{
    // The two bests come from separate runs, so the sum can be lower than any single run that did
    // both.
    return readSeconds() + bestSeconds([&fileOrderLines] { return sortFloor(fileOrderLines); });
}

void printRatio(const QString &name, double seconds, double floorSeconds)
{
    const QByteArray text = name.toUtf8();
    std::printf("%s: %.4f s, floor %.4f s\n", text.constData(), seconds, floorSeconds);
    std::printf("%s ratio %.2f\n", text.constData(), seconds / floorSeconds);
    std::fflush(stdout);
}

void printWriteRatio(const QString &name, double seconds, const QString &path)
{
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back " + path.toStdString());
    const QByteArray bytes = written.readAll();
    const QString folder = QFileInfo(path).absolutePath();
    // The bytes are read back once, before timing, and the floor writes into the same folder as
    // the file it is compared with.
    printRatio(name, seconds, bestSeconds([&] { return syncedWriteFloor(bytes, folder); }));
}

int runWithCount(const QStringList &arguments, const QString &countName, int fallback,
                 const std::function<void(int count)> &work)
{
    QCommandLineParser parser;
    parser.addOption({countName, QStringLiteral("How many %1 (%2 unless given).").arg(countName).arg(fallback),
                      QStringLiteral("N")});
    const bool parsed = parser.parse(arguments);
    const QStringList positional = parser.positionalArguments();
    const bool optionGiven = parser.isSet(countName);
    int count = fallback;
    // A positional count is allowed only without the option. Example: "--records 500" and "500"
    // both give 500; "--records 5 7", "abc" or "0" print the usage.
    bool ok = parsed && positional.size() <= (optionGiven ? 0 : 1);
    if (ok && (optionGiven || !positional.isEmpty()))
        count = (optionGiven ? parser.value(countName) : positional.first()).toInt(&ok);
    if (!ok || count <= 0) {
        std::fprintf(stderr, "usage: %s [--%s N | N]\n", qPrintable(QFileInfo(arguments.value(0)).fileName()),
                     qPrintable(countName));
        return 2;
    }
    try {
        work(count);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace Floor
