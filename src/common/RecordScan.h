#pragma once
// Reading every record of a record file, in large blocks, for the list and grid windows.
#include <QString>
#include <functional>

class PackedRecords;

// Receives each record's bytes and its number (1 for the first record of the file); returns
// false to stop the scan early.
using RecordVisitor = std::function<bool(const char *record, qint64 number)>;

// About how many bytes one read takes in: few system calls, a buffer that fits in memory easily.
inline constexpr qint64 kScanBlockBytes = 4 * 1024 * 1024;
// The same for a scan that copies fields out of every record: a block this small is still in the
// processor's cache when the copy reads it, and the copy runs at about twice the speed.
inline constexpr qint64 kCachedScanBlockBytes = 512 * 1024;

// Opens `path` (trimmed) with ApriArchivio (a missing file is created empty), hands every whole
// record to `visit` in file order, reading about `blockBytes` at a time (at least one record)
// into one buffer, and closes the file on every path. Throws ArchiveError when the file cannot
// be opened or read; the records visited before the failure stay visited.
void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit,
                 qint64 blockBytes = kScanBlockBytes);

// Appends every whole record of the file at `path` to `records`, in file order, as scanRecords
// reads them in blocks of kCachedScanBlockBytes, each cut down to the fields `records` keeps.
// Throws ArchiveError like scanRecords, with the records read before the failure left in `records`.
void readRecords(const QString &path, int recordSize, PackedRecords &records);
