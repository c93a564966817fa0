#pragma once
// The floor a heavy operation is measured against, in the same run: the plainest way to do the
// same amount of reading, sorting and writing. Each piece returns a figure that depends on all
// of its work, so that the compiler cannot leave any of it out.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Floor {

// Reads the whole file at `path` from the page cache into `buffer`, which is reused from one call
// to the next: it only grows, so that allocating and zero-filling it is paid once, not per run.
// Returns the bytes read; throws std::runtime_error when the file cannot be read.
qint64 readFloor(const QString &path, std::vector<char> &buffer);

// Sorts the lines (a copy: the caller's list stays as it is, ready for the next run).
qint64 sortFloor(QStringList lines);

// Writes `bytes` bytes to a fresh temporary file and closes it; the buffer written from is
// reused between calls. Returns the bytes written; throws std::runtime_error on failure.
qint64 writeFloor(qint64 bytes);

// The best time in seconds of `runs` runs of `work`.
double bestSeconds(int runs, const std::function<qint64()> &work);

// Prints the two times on one line and "<name> ratio <value>" on a line of its own.
void printRatio(const QString &name, double seconds, double floorSeconds);

}  // namespace Floor
