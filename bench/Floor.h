#pragma once
// The floor a heavy operation is measured against, in the same run: the plainest way to do the
// same amount of reading, sorting and writing. Each piece returns a figure that depends on all
// of its work, so that the compiler cannot leave any of it out. Also what every benchmark's main
// block and timing share.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Floor {

// Each figure is the best of this many runs.
inline constexpr int kRuns = 5;

// Reads the whole file at `path` from the page cache into `buffer`, which is reused from one call
// to the next: it only grows, so that allocating and zero-filling it is paid once, not per run.
// Returns the bytes read; throws std::runtime_error when the file cannot be read.
qint64 readFloor(const QString &path, std::vector<char> &buffer);

// Sorts the lines (a copy: the caller's list stays as it is, ready for the next run).
qint64 sortFloor(QStringList lines);

// Writes `bytes` bytes to a fresh temporary file and closes it; the buffer written from is
// reused between calls. Returns the bytes written; throws std::runtime_error on failure.
qint64 writeFloor(qint64 bytes);
// The same, synced to the disk before closing, as a file written through QSaveFile is.
qint64 syncedWriteFloor(qint64 bytes);

// The best time in seconds of kRuns runs of `work`, each after an untimed `prepare`.
double bestSeconds(const std::function<void()> &prepare, const std::function<void()> &work);
// The best time in seconds of kRuns runs of `work`, which returns a figure of what it did.
double bestSeconds(const std::function<qint64()> &work);

// The floors of the windows that read one archive: its file, read into a buffer reused between
// runs, and the lines a window sorts.
class Archive {
public:
    explicit Archive(const QString &path) : m_path(path) {}

    const QString &path() const { return m_path; }
    qint64 bytes() const;
    // The best time of reading the whole file.
    double readSeconds();
    // The same plus the best time of sorting `lines`.
    double readAndSortSeconds(const QStringList &lines);

private:
    QString m_path;
    std::vector<char> m_buffer;
};

// Prints the two times on one line and "<name> ratio <value>" on a line of its own.
void printRatio(const QString &name, double seconds, double floorSeconds);

// Prints the time of writing a file of `bytes` bytes against `otherFloorSeconds` (the rest of the
// floor; 0 where there is none) plus writing as many bytes: plainly, as "<name> ratio", and
// synced to the disk, as "<name>_synced ratio".
void printWriteRatios(const QString &name, double seconds, qint64 bytes, double otherFloorSeconds);

// What a benchmark's main block does once its application exists: runs `work` with the count
// given as the first argument (`fallback` without one). A count that is not a whole number above
// 0 prints "usage: <usage>" and returns 2; a std::exception from `work` prints its message and
// returns 1; otherwise 0.
int runWithCount(const QStringList &arguments, int fallback, const char *usage,
                 const std::function<void(int count)> &work);

}  // namespace Floor
