#include "common/RecordScan.h"

#include "common/PackedRecords.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>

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

void readRecords(const QString &path, int recordSize, PackedRecords &records)
{
    records.reserve(QFileInfo(Text::Trim(path)).size() / recordSize);
    scanRecords(path, recordSize, [&records](const char *record, qint64) {
        records.append(record);
        return true;
    }, kCachedScanBlockBytes);
}
