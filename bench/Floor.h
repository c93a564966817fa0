#pragma once
// The floor a heavy operation is measured against, in the same run: the plainest way to do the
// physical work the operation cannot avoid and no more. Each piece returns a figure that depends
// on all of its work, so that the compiler cannot leave any of it out. Also what every
// benchmark's main block and timing share.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Floor {

// Each figure is the best of this many runs.
inline constexpr int kRuns = 5;
// A file is read this many bytes at a time, as the program's record scan reads it.
inline constexpr qint64 kReadBlockBytes = 4 * 1024 * 1024;

// Reads the whole file at `path` from the page cache, kReadBlockBytes at a time, into `block`:
// one buffer for every block and every call, sized and written to once, so that no run pays for
// fresh pages. Returns the bytes read; throws std::runtime_error when the file cannot be read.
qint64 readFloor(const QString &path, std::vector<char> &block);

// Sorts the lines (a copy: the caller's list stays as it is, ready for the next run). Give them
// in the order a window collects them, file order: sorted lines would sort too cheaply.
qint64 sortFloor(QStringList lines);

// A window's list line of a record.
using LineOf = std::function<QString(const char *record)>;
// `lines`, a window's lines in any order, in the order of their records in the file at `path`:
// every record's line made by `lineOf`, kept while `lines` holds a copy not yet taken. Throws
// std::runtime_error when a line of `lines` comes from no record.
QStringList inFileOrder(const QStringList &lines, const QString &path, int recordSize, const LineOf &lineOf);

// One scan of every line for `text`, both compared with only A-Z lowered, as the lists'
// find-next compares them. Returns how many lines hold it.
qint64 scanFloor(const QStringList &lines, const QString &text);

// Writes `bytes` to a fresh file in `folder`, syncs its data to the disk once, as a file written
// through QSaveFile is, and closes and removes it. Returns the bytes written; throws
// std::runtime_error on failure.
qint64 syncedWriteFloor(const QByteArray &bytes, const QString &folder);

// The best time in seconds of kRuns runs of `work`, each after an untimed `prepare`.
double bestSeconds(const std::function<void()> &prepare, const std::function<void()> &work);
// The best time in seconds of kRuns runs of `work`, which returns a figure of what it did.
double bestSeconds(const std::function<qint64()> &work);

// The floors of the windows that read one archive: its file, read through a block reused between
// runs, and the lines a window sorts.
class Archive {
public:
    explicit Archive(const QString &path) : m_path(path) {}

    const QString &path() const { return m_path; }
    qint64 bytes() const;
    // The best time of reading the whole file.
    double readSeconds();
    // The same plus the best time of sorting `fileOrderLines`, a window's lines in the order the
    // window collects them (inFileOrder).
    double readAndSortSeconds(const QStringList &fileOrderLines);

private:
    QString m_path;
    std::vector<char> m_block;
};

// Prints the two times on one line and "<name> ratio <value>" on a line of its own.
void printRatio(const QString &name, double seconds, double floorSeconds);

// Prints the time of writing the file at `path` against writing its bytes, synced once, into a
// fresh file of the same folder.
void printWriteRatio(const QString &name, double seconds, const QString &path);

// What a benchmark's main block does once its application exists: runs `work` with the count
// given as "--<countName> N" or as N alone (`fallback` without one). Anything else, or a count
// that is not a whole number above 0, prints the usage and returns 2; a std::exception from
// `work` prints its message and returns 1; otherwise 0.
int runWithCount(const QStringList &arguments, const QString &countName, int fallback,
                 const std::function<void(int count)> &work);

}  // namespace Floor
