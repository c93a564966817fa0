// Whole-file writes: the new file replaces the old one only with every byte; a write cut short
// by the file-size limit, at any point and however the bytes were handed over, leaves the old
// file as it was and no other file beside it.
#include "common/WholeFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <stdexcept>

namespace {

const QByteArray kOlder("the older file, whole");

// How a filler hands its bytes over: in pieces of `piece` bytes, checking the count each write
// returns or not. Qt keeps writes of up to 16 KiB in its own buffer and sends larger ones
// straight on; QPdfWriter ignores the counts.
struct Handing {
    qsizetype piece;
    bool checksCounts;
};

WholeFile::Fill filler(const QByteArray &bytes, Handing handing)
{
    return [bytes, handing](QIODevice &out) {
        for (qsizetype at = 0; at < bytes.size(); at += handing.piece) {
            const QByteArray piece = bytes.mid(at, handing.piece);
            if (out.write(piece) != piece.size() && handing.checksCounts)
                return false;
        }
        return true;
    };
}

QByteArray content(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

}  // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }  // a write past the limit fails, no signal

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("file.xls"));
        writeFileBytes(m_path, kOlder);
    }

    void newFileReplacesTheOlderOne()
    {
        const QByteArray bytes = content(40000);
        QVERIFY(WholeFile::write(m_path, bytes));
        QCOMPARE(readFileBytes(m_path), bytes);
        QVERIFY(WholeFile::write(m_path, filler(content(5000), {100, true})));
        QCOMPARE(readFileBytes(m_path), content(5000));
        QCOMPARE(filesInFolder(), QStringList{QStringLiteral("file.xls")});
    }

    // Limits from nothing to one byte short, for a file that fits Qt's buffer (its bytes reach
    // the disk only at the last flush) and for one that does not.
    void aWriteCutShortLeavesTheOlderFile_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<Handing>("handing");
        QTest::addColumn<qsizetype>("limit");
        const QList<std::pair<const char *, Handing>> handings{
            {"one write", {1 << 20, true}},
            {"small pieces", {100, true}},
            {"small pieces, counts ignored", {100, false}},
            {"large pieces, counts ignored", {20000, false}}};
        for (const qsizetype size : {qsizetype(5000), qsizetype(100000)}) {
            for (const auto &[name, handing] : handings) {
                for (const qsizetype limit : {qsizetype(0), size / 2, size - 1})
                    QTest::addRow("%lld bytes, %s, limit %lld", qlonglong(size), name, qlonglong(limit))
                        << size << handing << limit;
            }
        }
    }
    void aWriteCutShortLeavesTheOlderFile()
    {
        QFETCH(qsizetype, size);
        QFETCH(Handing, handing);
        QFETCH(qsizetype, limit);
        bool written;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^Scrittura di .*file\\.xls non riuscita \\((scrittura|svuotamento)\\): ")));
        {
            const FileSizeLimit limited{rlim_t(limit)};
            written = WholeFile::write(m_path, filler(content(size), handing));
        }
        QVERIFY(!written);
        QCOMPARE(readFileBytes(m_path), kOlder);
        QCOMPARE(filesInFolder(), QStringList{QStringLiteral("file.xls")});

        const FileSizeLimit exact{rlim_t(size)};
        QVERIFY(WholeFile::write(m_path, filler(content(size), handing)));
        QCOMPARE(readFileBytes(m_path), content(size));
    }

    void aFillerThatFailsLeavesTheOlderFile()
    {
        QVERIFY(!WholeFile::write(m_path, [](QIODevice &out) {
            out.write("half of it");
            return false;
        }));
        QCOMPARE(readFileBytes(m_path), kOlder);
        QCOMPARE(filesInFolder(), QStringList{QStringLiteral("file.xls")});
    }

    // The finishing step sees the complete new file; when it throws, the older file stays.
    void finishingStepRunsOnTheCompleteFile()
    {
        const QByteArray bytes = content(30000);
        qint64 seen = -1;
        QVERIFY(WholeFile::write(m_path, bytes, [&seen](QFileDevice &file) { seen = file.size(); }));
        QCOMPARE(seen, bytes.size());

        writeFileBytes(m_path, kOlder);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 WholeFile::write(m_path, bytes, [](QFileDevice &) {
                                     throw std::runtime_error("the owner cannot be kept");
                                 }));
        QCOMPARE(readFileBytes(m_path), kOlder);
        QCOMPARE(filesInFolder(), QStringList{QStringLiteral("file.xls")});
    }

    // The user is told in the caller's words; why it failed goes to the log.
    void aPathThatCannotHoldAFileFails()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Scrittura di .*/under a file non "
                                                                             "riuscita \\(apertura\\): .+")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Scrittura di .*folder\\.xls non "
                                                                             "riuscita \\(apertura\\): .+")));
        QVERIFY(!WholeFile::write(m_path + QStringLiteral("/under a file"), QByteArray("x")));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.xls")));
        QVERIFY(!WholeFile::write(m_dir->filePath(QStringLiteral("folder.xls")), QByteArray("x")));
        QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("folder.xls"))).isDir());
        QCOMPARE(readFileBytes(m_path), kOlder);
    }

private:
    QStringList filesInFolder() const
    {
        return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
