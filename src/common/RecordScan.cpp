#include "common/RecordScan.h"

#include "common/RecordFile.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit, qint64 blockBytes)
{
    RecordFile file(recordSize);  // its destructor closes the file, also when a read throws
    ApriArchivio(file, path);
    const qint64 total = file.count();
    const qint64 perBlock = std::max<qint64>(1, blockBytes / recordSize);
    QByteArray block(std::min(total, perBlock) * recordSize, Qt::Uninitialized);
    for (qint64 first = 0; first < total; first += perBlock) {
        const qint64 records = std::min(perBlock, total - first);
        file.readMany(first, records, block.data());
        for (qint64 i = 0; i < records; ++i) {
            if (!visit(block.constData() + i * recordSize, first + i + 1))
                return;
        }
    }
}

void reserveForRecords(QByteArray &records, qint64 bytes)
{
    records.reserve(records.size() + bytes);
#ifdef MADV_HUGEPAGE
    // The advice takes whole pages; it is a hint, and the room is usable whether it is taken.
    const auto pageSize = quintptr(sysconf(_SC_PAGESIZE));
    const auto roomStart = quintptr(records.data() + records.size());
    const quintptr begin = (roomStart + pageSize - 1) / pageSize * pageSize;
    const quintptr end = quintptr(records.data() + records.capacity()) / pageSize * pageSize;
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void readRecords(const QString &path, int recordSize, QByteArray &records, int keptBytes)
{
    const int kept = keptBytes > 0 ? std::min(keptBytes, recordSize) : recordSize;
    records.reserve(records.size() + QFileInfo(Text::Trim(path)).size() / recordSize * kept);
    scanRecords(path, recordSize, [&](const char *record, qint64) {
        records.append(record, kept);
        return true;
    });
}
