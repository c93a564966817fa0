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
#include <new>
#include <optional>
#include <span>
#include <system_error>
#include <thread>

namespace {

std::thread startThread(std::function<void()> work) { return std::thread(std::move(work)); }

ReadAheadStart g_startReadAhead = startThread;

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
          m_thread(g_startReadAhead([this] { readBlocks(); }))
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

// Sets a read-ahead going for `file`; none when the system will not give it a thread or its two
// buffers, and the scan then reads on its own thread.
void startReadAhead(std::optional<ReadAhead> &ahead, const RecordFile &file, qint64 total, qint64 perBlock)
{
    try {
        ahead.emplace(file, total, perBlock);
    } catch (const std::system_error &) {
    } catch (const std::bad_alloc &) {
    }
}

// The numbers of the records whose line, trimmed, is `wanted`, in file order; those found before
// a failure to read.
QList<qint64> numbersOfRecordsWithLine(const QString &path, int recordSize, const QByteArray &wanted,
                                       const LineBuilder &appendLine)
{
    QList<qint64> numbers;
    try {
        scanRecords(path, recordSize, [&](const char *record, qint64 number) {
            LineBytes built;
            appendLine(built, record);
            if (Text::trimmedBytes(built.bytes()) == wanted)
                numbers.append(number);
            return true;
        });
    } catch (const ArchiveError &) {
    }
    return numbers;
}

// Reads the records numbered `numbers` into `records`, one after another, and closes the file.
void readNumberedRecords(const QString &path, int recordSize, std::span<const qint64> numbers, QByteArray &records)
{
    records.resize(qsizetype(numbers.size()) * recordSize);
    RecordFile file(recordSize);
    ApriArchivio(file, path);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        file.read(numbers[i] - 1, records.data() + i * recordSize);
}

}  // namespace

void setReadAheadStart(ReadAheadStart start) { g_startReadAhead = start ? start : startThread; }

void scanRecords(const QString &path, int recordSize, const RecordVisitor &visit, qint64 blockBytes)
{
    RecordFile file(recordSize);  // its destructor closes the file, also when a read throws
    ApriArchivio(file, path);
    const qint64 total = file.count();
    const qint64 perBlock = std::max<qint64>(1, blockBytes / recordSize);
    qint64 first = 0;
    if (total > perBlock) {
        std::optional<ReadAhead> ahead;
        startReadAhead(ahead, file, total, perBlock);
        for (; ahead && first < total; first += perBlock) {
            const char *block = ahead->next();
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

void visitRecordsWithLine(const QString &path, int recordSize, const QString &line, const LineBuilder &appendLine,
                          const RecordVisitor &visit)
{
    const std::optional<QByteArray> wanted = Cp1252::encodeExactly(Text::Trim(line));
    if (!wanted)
        return;
    const QList<qint64> numbers = numbersOfRecordsWithLine(path, recordSize, *wanted, appendLine);
    const qsizetype perBlock = std::max<qsizetype>(1, kScanBlockBytes / recordSize);
    QByteArray block;
    for (qsizetype first = 0; first < numbers.size(); first += perBlock) {
        const auto some = std::span(numbers).subspan(first, std::min(perBlock, numbers.size() - first));
        try {
            readNumberedRecords(path, recordSize, some, block);
        } catch (const ArchiveError &) {
            return;
        }
        for (std::size_t i = 0; i < some.size(); ++i) {
            if (!visit(block.constData() + qsizetype(i) * recordSize, some[i]))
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
    });
}
