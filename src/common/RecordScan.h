#pragma once
// Reading every record of a record file, in large blocks, for the list and grid windows.
#include <QString>
#include <functional>
#include <thread>

class LineBytes;
class PackedRecords;

// Receives each record's bytes and its number (1 for the first record of the file); returns
// false to stop the scan early.
using RecordVisitor = std::function<bool(const char *record, qint64 number)>;

// About how many bytes one read takes in: few system calls, a buffer that fits in memory easily.
inline constexpr qint64 kScanBlockBytes = 4 * 1024 * 1024;

// Opens `path` (trimmed) with ApriArchivio (a missing file is created empty), hands every whole
// record to `visit` in file order, reading about `blockBytes` at a time (at least one record),
// and closes the file on every path. A file of more than one block is read one block ahead of
// `visit`, on a thread of its own, into two buffers in turn; `visit` itself runs on the calling
// thread. When that thread cannot be had (the system refuses it at the user's limit of processes,
// or finds no room for its stack), the whole file is read on the calling thread. Throws
// ArchiveError when the file cannot be opened or read; the records visited before the failure
// stay visited.
void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit,
                 qint64 blockBytes = kScanBlockBytes);

// Starts the thread that reads ahead of a scan; throws std::system_error when the system refuses
// it, as std::thread does. Tests put in a start the system refuses; nullptr returns to std::thread.
using ReadAheadStart = std::thread (*)(std::function<void()> work);
void setReadAheadStart(ReadAheadStart start);

// Builds a list window's line of `record` into `line`.
using LineBuilder = std::function<void(LineBytes &line, const char *record)>;
// Scans the file at `path` as scanRecords does for every record whose line, as `appendLine`
// builds it, trimmed, equals `line`, trimmed: what a double click on a line looks for. Once the
// scan is over and the file closed, hands `visit` those records in file order, so that the visitor
// may show a message or open a file of its own; they are read back a block at a time, never all
// held at once. The lines are compared as their Windows-1252 bytes, never decoded; a line holding
// a character outside the code page equals none. A file that cannot be read ends the walk without
// a message: the records found before the failure are still visited.
void visitRecordsWithLine(const QString &path, int recordSize, const QString &line, const LineBuilder &appendLine,
                          const RecordVisitor &visit);

// Appends every whole record of the file at `path` to `records`, in file order, as scanRecords
// reads them, each cut down to the fields `records` keeps. Throws ArchiveError like scanRecords,
// with the records read before the failure left in `records`.
void readRecords(const QString &path, int recordSize, PackedRecords &records);
