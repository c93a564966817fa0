#include "common/RecordScan.h"

#include "common/Cp1252.h"
#include "common/LineBytes.h"
#include "common/PackedRecords.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Reads the blocks of a record file one ahead of the scan, on a thread of its own: while the
// visitor works through one block, the next is copied in from the system's cache, so that a scan
// takes about as long as the longer of the two, not their sum. The visitor runs where the scan
// was called; the thread only reads.
class ReadAhead {
public:
    ReadAhead(const RecordFile &file, qint64 total, qint64 perBlock)
        : m_file(file), m_total(total), m_perBlock(perBlock),
          m_blocks{QByteArray(perBlock * file.recordSize(), Qt::Uninitialized),
                   QByteArray(perBlock * file.recordSize(), Qt::Uninitialized)},
          m_thread([this] { readBlocks(); })
    {
    }

    ~ReadAhead()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The bytes of the next block, once read; nullptr when the thread could not read it. The
    // block before is given back to the thread.
    const char *next()
    {
        const qint64 index = m_handedOut++;
        std::unique_lock lock(m_mutex);
        m_givenBack = index;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_read > index; });
        return m_readWell[index % 2] ? m_blocks[index % 2].constData() : nullptr;
    }

private:
    void readBlocks()
    {
        for (qint64 index = 0; index * m_perBlock < m_total; ++index) {
            {
                // Two blocks in turn: a block is read over once the scan has given it back.
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stopped || index < m_givenBack + 2; });
                if (m_stopped)
                    return;
            }
            const qint64 first = index * m_perBlock;
            const bool well = m_file.tryReadMany(first, std::min(m_perBlock, m_total - first),
                                                 m_blocks[index % 2].data());
            {
                const std::lock_guard lock(m_mutex);
                m_readWell[index % 2] = well;
                m_read = index + 1;
            }
            m_changed.notify_all();
            if (!well)
                return;
        }
    }

    const RecordFile &m_file;
    const qint64 m_total;
    const qint64 m_perBlock;
    QByteArray m_blocks[2];
    bool m_readWell[2] = {false, false};
    qint64 m_handedOut = 0;  // the scan's side only
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_read = 0;       // blocks read so far
    qint64 m_givenBack = 0;  // blocks before this one are the thread's again
    bool m_stopped = false;
    std::thread m_thread;  // last: it starts once everything it uses is in place
};

// Hands the `records` records of `block`, the first numbered `first` + 1, to `visit`; false
// when the visitor stopped the scan.
bool visitBlock(const char *block, qint64 first, qint64 records, int recordSize, const RecordVisitor &visit)
{
    for (qint64 i = 0; i < records; ++i) {
        if (!visit(block + i * recordSize, first + i + 1))
            return false;
    }
    return true;
}

}  // namespace

void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit, qint64 blockBytes)
{
    RecordFile file(recordSize);  // its destructor closes the file, also when a read throws
    ApriArchivio(file, path);
    const qint64 total = file.count();
    const qint64 perBlock = std::max<qint64>(1, blockBytes / recordSize);
    qint64 first = 0;
    if (total > perBlock) {
        ReadAhead ahead(file, total, perBlock);
        for (; first < total; first += perBlock) {
            const char *block = ahead.next();
            if (!block)
                break;  // read again below, on this thread, which reports the failure
            if (!visitBlock(block, first, std::min(perBlock, total - first), recordSize, visit))
                return;
        }
    }  // the thread has ended here, also when the visitor throws
    QByteArray block(std::min(total, perBlock) * recordSize, Qt::Uninitialized);
    for (; first < total; first += perBlock) {
        const qint64 records = std::min(perBlock, total - first);
        file.readMany(first, records, block.data());
        if (!visitBlock(block.constData(), first, records, recordSize, visit))
            return;
    }
}

void scanRecordsWithLine(const QString &path, int recordSize, const QString &line, const LineBuilder &appendLine,
                         const RecordVisitor &visit)
{
    const std::optional<QByteArray> wanted = Cp1252::encodeExactly(Text::Trim(line));
    if (!wanted)
        return;
    scanRecords(path, recordSize, [&](const char *record, qint64 number) {
        LineBytes built;
        appendLine(built, record);
        return Text::trimmedBytes(built.bytes()) != *wanted || visit(record, number);
    });
}

void readRecords(const QString &path, int recordSize, PackedRecords &records)
{
    records.reserve(QFileInfo(Text::Trim(path)).size() / recordSize);
    scanRecords(path, recordSize, [&records](const char *record, qint64) {
        records.append(record);
        return true;
    });
}
