// Reading every record of a record file in blocks: order and numbers across block boundaries,
// incomplete tails, early stops, a refused read-ahead thread, the records behind a double-clicked
// line, and files that cannot be read, with the file closed after each.
#include "common/LineBytes.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// Record `number` holds its number in its first bytes and a filler after them, so that a
// record read from the wrong place or a block boundary in the wrong place shows.
QByteArray recordBytes(qint64 number, int recordSize)
{
    QByteArray bytes(recordSize, char('a' + number % 26));
    std::memcpy(bytes.data(), &number, std::min<std::size_t>(sizeof number, std::size_t(recordSize)));
    return bytes;
}

QByteArray fileOf(qint64 records, int recordSize)
{
    QByteArray bytes;
    bytes.reserve(records * recordSize);
    for (qint64 n = 1; n <= records; ++n)
        bytes += recordBytes(n, recordSize);
    return bytes;
}

// A scan leaves the file closed: it can be opened again at once, lock included.
bool isClosed(const QString &path, int recordSize)
{
    RecordFile::setLockWaitMs(0);
    try {
        RecordFile again(recordSize);
        ApriArchivio(again, path);
    } catch (const ArchiveError &) {
        return false;
    }
    return true;
}

int s_threadsRefused = 0;

// What the system answers at the user's limit of processes.
std::thread refuseThread(std::function<void()>)
{
    ++s_threadsRefused;
    throw std::system_error(EAGAIN, std::generic_category(), "thread refused");
}

}  // namespace

class TestRecordScan : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        RecordFile::setLockWaitMs(5000);
        setReadAheadStart(nullptr);
    }

    void missingFileIsCreatedEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2031.ter"));
        int visits = 0;
        scanRecords(QStringLiteral("  ") + path + QStringLiteral(" "), 1628, [&](const char *, qint64) {
            ++visits;
            return true;
        });
        QCOMPARE(visits, 0);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // Also when the system refuses the thread that reads ahead: the scan then reads every block
    // on its own thread.
    void everyRecordInOrder_data()
    {
        QTest::addColumn<int>("recordSize");
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("blockBytes");
        QTest::addColumn<int>("tailBytes");
        QTest::addColumn<bool>("threadRefused");
        QTest::newRow("deadline records over the usual block") << 1628 << 3000 << kScanBlockBytes << 0 << false;
        QTest::newRow("block of three records") << 10 << 10 << qint64(30) << 0 << false;
        QTest::newRow("block not a whole number of records") << 10 << 10 << qint64(35) << 0 << false;
        QTest::newRow("block smaller than a record") << 10 << 4 << qint64(3) << 0 << false;
        QTest::newRow("records fill the last block exactly") << 10 << 9 << qint64(30) << 0 << false;
        QTest::newRow("one record") << 10 << 1 << qint64(30) << 0 << false;
        QTest::newRow("incomplete tail ignored") << 10 << 7 << qint64(30) << 9 << false;
        QTest::newRow("only an incomplete record") << 10 << 0 << qint64(30) << 9 << false;
        QTest::newRow("deadline records, thread refused") << 1628 << 3000 << kScanBlockBytes << 0 << true;
        QTest::newRow("blocks of three records, thread refused") << 10 << 10 << qint64(30) << 9 << true;
    }
    void everyRecordInOrder()
    {
        QFETCH(int, recordSize);
        QFETCH(int, records);
        QFETCH(qint64, blockBytes);
        QFETCH(int, tailBytes);
        QFETCH(bool, threadRefused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        writeFileBytes(path, fileOf(records, recordSize) + QByteArray(tailBytes, 'x'));
        s_threadsRefused = 0;
        if (threadRefused)
            setReadAheadStart(refuseThread);

        qint64 expectedNumber = 1;
        scanRecords(path, recordSize, [&](const char *record, qint64 number) {
            [&] {
                QCOMPARE(number, expectedNumber);
                QCOMPARE(QByteArray(record, recordSize), recordBytes(number, recordSize));
            }();
            ++expectedNumber;
            return !QTest::currentTestFailed();
        }, blockBytes);
        QCOMPARE(expectedNumber - 1, qint64(records));
        QCOMPARE(s_threadsRefused, threadRefused ? 1 : 0);
        QVERIFY(isClosed(path, recordSize));
    }

    void visitorStopsTheScan()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        writeFileBytes(path, fileOf(10, 10));
        QList<qint64> visited;
        scanRecords(path, 10, [&](const char *, qint64 number) {
            visited << number;
            return number < 4;
        }, 30);
        QCOMPARE(visited, (QList<qint64>{1, 2, 3, 4}));
        QVERIFY(isClosed(path, 10));
    }

    // In one block, and in blocks read ahead of the visitor on a thread of their own.
    void visitorExceptionClosesTheFile_data()
    {
        QTest::addColumn<qint64>("blockBytes");
        QTest::newRow("one block") << kScanBlockBytes;
        QTest::newRow("blocks read ahead") << qint64(30);
    }
    void visitorExceptionClosesTheFile()
    {
        QFETCH(qint64, blockBytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        writeFileBytes(path, fileOf(10, 10));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 scanRecords(path, 10, [](const char *, qint64 number) -> bool {
                                     if (number == 2)
                                         throw std::runtime_error("date not valid");
                                     return true;
                                 }, blockBytes));
        QVERIFY(isClosed(path, 10));
    }

    // Another program cuts the file while it is read ahead: the records read before stay
    // visited, the scan fails on the first block it can no longer read, and the file is closed.
    void fileCutWhileReadAheadThrows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        writeFileBytes(path, fileOf(10, 10));
        QList<qint64> visited;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, scanRecords(path, 10, [&](const char *record, qint64 number) {
            if (number == 1)
                QFile::resize(path, 30);
            if (QByteArray(record, 10) == recordBytes(number, 10))
                visited << number;
            return true;
        }, 30));
        // Blocks of three records, one read ahead: the fourth to sixth may have been read before
        // the cut, the seventh cannot.
        QVERIFY2(visited == (QList<qint64>{1, 2, 3}) || visited == (QList<qint64>{1, 2, 3, 4, 5, 6}),
                 qPrintable(QStringLiteral("visited %1 records").arg(visited.size())));
        QVERIFY(isClosed(path, 10));
    }

    // The records whose line is the one asked for are visited in file order once the file is
    // closed (the visitor opens it again), also when they are read back in several blocks.
    void recordsWithALineAreVisitedAfterTheScan_data()
    {
        QTest::addColumn<int>("recordSize");
        QTest::newRow("one block") << 10;
        QTest::newRow("two records a block") << int(kScanBlockBytes * 2 / 5);
    }
    void recordsWithALineAreVisitedAfterTheScan()
    {
        QFETCH(int, recordSize);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        const QByteArray lineOf[] = {"abc", "xyz"};
        const QList<int> lines{0, 1, 0, 0, 1, 0, 0};
        QByteArray bytes;
        for (qsizetype n = 0; n < lines.size(); ++n)
            bytes += lineOf[lines[n]] + recordBytes(n + 1, recordSize - 3);
        writeFileBytes(path, bytes);

        const auto appendLine = [](LineBytes &line, const char *record) { line.append(QByteArrayView(record, 3)); };
        QList<qint64> visited;
        const auto visit = [&](const char *record, qint64 number) {
            const QByteArray stored = bytes.mid((number - 1) * recordSize, recordSize);
            if (isClosed(path, recordSize) && QByteArray(record, recordSize) == stored)
                visited << number;
            return true;
        };
        visitRecordsWithLine(path, recordSize, QStringLiteral(" abc "), appendLine, visit);
        QCOMPARE(visited, (QList<qint64>{1, 3, 4, 6, 7}));
    }

    void unreadablePathThrows_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("a directory in place of the file") << "folder";
        QTest::newRow("a path under a regular file") << "plain/2031.ter";
        QTest::newRow("a missing folder") << "missing/2031.ter";
    }
    void unreadablePathThrows()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        writeFileBytes(dir.filePath(QStringLiteral("plain")), QByteArray("x"));
        int visits = 0;
        QVERIFY_THROWS_EXCEPTION(ArchiveError,
                                 scanRecords(dir.filePath(relativePath), 10, [&](const char *, qint64) {
                                     ++visits;
                                     return true;
                                 }));
        QCOMPARE(visits, 0);
    }

    void fileHeldByAnotherOpenThrows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("records"));
        writeFileBytes(path, fileOf(3, 10));
        RecordFile holder(10);
        ApriArchivio(holder, path);
        RecordFile::setLockWaitMs(0);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, scanRecords(path, 10, [](const char *, qint64) { return true; }));
    }
};

QTEST_APPLESS_MAIN(TestRecordScan)
#include "tst_recordscan.moc"
