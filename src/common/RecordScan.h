#pragma once
// Reading every record of a record file, in large blocks, for the list and grid windows.
#include <QByteArray>
#include <QString>
#include <functional>

// Receives each record's bytes and its number (1 for the first record of the file); returns
// false to stop the scan early.
using RecordVisitor = std::function<bool(const char *record, qint64 number)>;

// About how many bytes one read takes in: few system calls, a buffer that fits in memory easily.
inline constexpr qint64 kScanBlockBytes = 4 * 1024 * 1024;

// Opens `path` (trimmed) with ApriArchivio (a missing file is created empty), hands every whole
// record to `visit` in file order, reading about `blockBytes` at a time (at least one record)
// into one buffer, and closes the file on every path. Throws ArchiveError when the file cannot
// be opened or read; the records visited before the failure stay visited.
void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit,
                 qint64 blockBytes = kScanBlockBytes);

// Makes room for `bytes` more bytes in `records` at once, and asks the system to back the room
// with huge pages where it can: filling fresh memory the size of a year otherwise costs a page
// fault every 4 KiB, more than copying the records into it.
void reserveForRecords(QByteArray &records, qint64 bytes);

// Appends every whole record of the file at `path` to `records`, in file order, as scanRecords
// reads them: the first `keptBytes` of each (the whole record when 0), so that a window keeps
// only the fields it shows. Throws ArchiveError like scanRecords, with the records read before
// the failure left in `records`.
void readRecords(const QString &path, int recordSize, QByteArray &records, int keptBytes = 0);
