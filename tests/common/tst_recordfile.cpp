// Record files: opening and creating through ApriArchivio, bad files and paths, positioned
// record I/O, and the advisory lock that keeps two programs from appending at the same index.
//
// Some tests start this executable again as a helper process (see runHelper at the bottom).
#include "common/RecordFile.h"
#include "deadlines/Scadenza.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSize = TScadenza::Size;
constexpr auto kHelperVariable = "TST_RECORDFILE_HELPER";
constexpr int kAppendsPerWriter = 1000;

// What the stand-in lock call answers: a file system that refuses every lock with this error.
int g_lockError = 0;

bool refuseLock(int)
{
    errno = g_lockError;
    return false;
}

QByteArray recordOf(const QString &reason)
{
    TScadenza rec;
    rec.set(ScadenzaField::Dettagli, reason);
    rec.setFlag(ScadenzaField::Effettuata, false);
    return QByteArray(rec.data(), kSize);
}

QString reasonOf(const QByteArray &bytes)
{
    TScadenza rec;
    std::memcpy(rec.data(), bytes.constData(), kSize);
    return rec.get(ScadenzaField::Dettagli);
}

// Appends as the editor's save does: open, take the index of the new record, fill the record,
// write it there, close. The pause stands for the filling, so that two writers without a lock
// would both take the same index.
void appendRecord(const QString &path, const QByteArray &record)
{
    RecordFile file(kSize);
    ApriArchivio(file, path);
    const qint64 index = file.count();
    QThread::usleep(50);
    file.write(index, record.constData());
}

// Starts this executable as a helper; it takes its orders from the environment and stdin.
QProcess *startHelper(QObject *parent, const QString &mode, const QString &path, const QString &arg)
{
    auto *helper = new QProcess(parent);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHelperVariable, mode);
    helper->setProcessEnvironment(env);
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper->start(QCoreApplication::applicationFilePath(), {path, arg});
    return helper;
}

bool waitForLine(QProcess *helper, const QByteArray &line)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        if (helper->canReadLine())
            return helper->readLine().trimmed() == line;
        helper->waitForReadyRead(100);
    }
    return false;
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }  // a write past FileSizeLimit fails, no signal
    void init() { RecordFile::setLockWaitMs(5000); }
    void cleanup() { RecordFile::setLockAttempt(nullptr); }

    void aMissingFileIsCreatedEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        RecordFile file(kSize);
        ApriArchivio(file, path);
        QVERIFY(file.isOpen());
        QCOMPARE(file.count(), 0);
        QCOMPARE(file.position(), 0);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void thePathIsTrimmed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        writeFileBytes(path, recordOf(QStringLiteral("uno")));
        RecordFile file(kSize);
        ApriArchivio(file, QStringLiteral("  ") + path + QStringLiteral(" \t"));
        QCOMPARE(file.count(), 1);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(" \t")));
    }

    void aZeroLengthFileTakesItsFirstRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        writeFileBytes(path, QByteArray());
        RecordFile file(kSize);
        ApriArchivio(file, path);
        QCOMPARE(file.count(), 0);
        const QByteArray first = recordOf(QStringLiteral("primo"));
        file.append(first.constData());
        QCOMPARE(file.count(), 1);
        file.close();
        QCOMPARE(readFileBytes(path), first);
    }

    // An incomplete tail is not counted, never read, and the next append writes over it.
    void anIncompleteTailIsOverwrittenByTheNextAppend()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray whole = recordOf(QStringLiteral("uno")) + recordOf(QStringLiteral("due"));
        writeFileBytes(path, whole + QByteArray(100, '\xAB'));
        RecordFile file(kSize);
        ApriArchivio(file, path);
        QCOMPARE(file.count(), 2);
        QByteArray buffer(kSize, '\0');
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(2, buffer.data()));

        ApriArchivio(file, path);
        const QByteArray third = recordOf(QStringLiteral("tre"));
        file.append(third.constData());
        QCOMPARE(file.count(), 3);
        file.close();
        QCOMPARE(readFileBytes(path), whole + third);
    }

    // A write the system stops part-way puts back what was there: a failed append leaves the
    // file at its length before (an incomplete tail it went over included), a failed overwrite
    // leaves the record's old bytes; the records around are untouched.
    void aWriteStoppedPartWayLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<QByteArray>("tail");  // an incomplete record after the three whole ones
        QTest::addColumn<qint64>("room");      // bytes of the record the system lets through
        const QList<std::tuple<const char *, qint64, QByteArray>> writes{
            {"append", 3, {}},
            {"append over an incomplete tail", 3, QByteArray(100, '\xAB')},
            {"overwrite of the middle record", 1, {}},
            {"overwrite of the last record", 2, {}}};
        for (const auto &[name, index, tail] : writes) {
            for (const qint64 room : {qint64(0), qint64(50), qint64(kSize / 2), qint64(kSize - 1)})
                QTest::addRow("%s, %lld bytes written", name, qlonglong(room)) << index << tail << room;
        }
    }
    void aWriteStoppedPartWayLeavesTheFileAsItWas()
    {
        QFETCH(qint64, index);
        QFETCH(QByteArray, tail);
        QFETCH(qint64, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray before = recordOf(QStringLiteral("uno")) + recordOf(QStringLiteral("due"))
                                + recordOf(QStringLiteral("tre")) + tail;
        writeFileBytes(path, before);
        const QByteArray record(kSize, '\xEE');  // differs from the old records in every byte
        RecordFile file(kSize);
        ApriArchivio(file, path);
        {
            const FileSizeLimit limit{rlim_t(index * kSize + room)};
            try {
                file.write(index, record.constData());
                QFAIL("a write past the limit passed");
            } catch (const RecordDamaged &damaged) {
                QFAIL(damaged.what());  // the old bytes were put back: nothing is damaged
            } catch (const ArchiveError &error) {
                QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("scrittura di ")), error.what());
            }
        }
        QVERIFY(!file.isOpen());
        QCOMPARE(readFileBytes(path), before);

        // With room, the same write goes through.
        ApriArchivio(file, path);
        file.write(index, record.constData());
        file.close();
        QByteArray after = before.left(3 * kSize);
        after.replace(index * kSize, kSize, record);
        QCOMPARE(readFileBytes(path), after);
    }

    // A write stopped part-way whose old bytes cannot be put back either names the file and the
    // record that may be damaged, and writes why to the log.
    void aWriteThatCannotBeUndoneNamesTheRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        writeFileBytes(path, recordOf(QStringLiteral("uno")) + recordOf(QStringLiteral("due")));
        RecordFile file(kSize);
        ApriArchivio(file, path);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Archivio: scrittura di .*2024\\.ter: Input/output "
                                                               "error; la scheda n\\. 2 non è stata ripristinata$")));
        const DiskFailingMidWrite disk;
        try {
            file.write(1, recordOf(QStringLiteral("nuova")).constData());
            QFAIL("a write the disk stopped passed");
        } catch (const RecordDamaged &damaged) {
            QCOMPARE(damaged.path(), path);
            QCOMPARE(damaged.record(), 2);
        }
        QVERIFY(!file.isOpen());
    }

    void randomBytesReadWithinCapacity()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        QByteArray noise(5 * kSize + 77, '\0');
        QRandomGenerator generator(20240229);
        for (char &b : noise)
            b = char(generator.bounded(256));
        writeFileBytes(path, noise);

        RecordFile file(kSize);
        ApriArchivio(file, path);
        QCOMPARE(file.count(), 5);
        QByteArray all(5 * kSize, '\0');
        file.readMany(0, 5, all.data());
        QCOMPARE(all, noise.left(5 * kSize));
        for (int i = 0; i < 5; ++i) {
            TScadenza rec;
            std::memcpy(rec.data(), all.constData() + i * kSize, kSize);
            for (std::size_t f = 0; f < TScadenza::FieldCount; ++f)
                QVERIFY(rec.get(ScadenzaField(f)).size() <= TScadenza::layout()[f].capacity);
        }
        file.close();
        QCOMPARE(readFileBytes(path), noise);  // reading changed nothing
    }

    // Every way the open can fail throws ArchiveError and leaves what was there untouched.
    void unopenablePaths_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("folder missing") << QStringLiteral("nessuna/2024.ter");
        QTest::newRow("folder is a regular file") << QStringLiteral("testimone.txt/2024.ter");
        QTest::newRow("a directory in the file's place") << QStringLiteral("cartella");
        QTest::newRow("empty path") << QString();
    }
    void unopenablePaths()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        const QString witness = dir.filePath(QStringLiteral("testimone.txt"));
        writeFileBytes(witness, QByteArrayLiteral("contenuto"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
        writeFileBytes(dir.filePath(QStringLiteral("cartella/dentro.txt")), QByteArrayLiteral("x"));
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        RecordFile file(kSize);
        const QString path = relativePath.isEmpty() ? QString() : dir.filePath(relativePath);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ApriArchivio(file, path));
        QVERIFY(!file.isOpen());
        QCOMPARE(file.count(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(readFileBytes(witness), QByteArrayLiteral("contenuto"));
        QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("cartella/dentro.txt"))), QByteArrayLiteral("x"));
    }

    // A device is not a record file: it is refused before anything is written to it.
    void aDeviceIsRefused()
    {
        RecordFile file(kSize);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ApriArchivio(file, QStringLiteral("/dev/null")));
        QVERIFY(!file.isOpen());
    }

    // Root opens any file for writing, so this only shows anything for an ordinary user.
    void aReadOnlyFileIsReportedNotEmptied()
    {
        if (::geteuid() == 0)
            QSKIP("root may write to a read-only file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray content = recordOf(QStringLiteral("da conservare"));
        writeFileBytes(path, content);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
        RecordFile file(kSize);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ApriArchivio(file, path));
        QCOMPARE(readFileBytes(path), content);
    }

    void positionedReadsAndWrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        RecordFile file(kSize);
        ApriArchivio(file, path);
        const QByteArray a = recordOf(QStringLiteral("a")), b = recordOf(QStringLiteral("b")),
                         c = recordOf(QStringLiteral("c")), b2 = recordOf(QStringLiteral("b bis"));
        file.write(0, a.constData());
        file.append(b.constData());
        file.write(2, c.constData());
        QCOMPARE(file.position(), 3);
        file.write(1, b2.constData());  // overwrite in place
        QCOMPARE(file.position(), 2);
        QCOMPARE(file.count(), 3);

        QByteArray one(kSize, '\0');
        file.read(1, one.data());
        QCOMPARE(reasonOf(one), QStringLiteral("b bis"));
        QCOMPARE(file.position(), 2);
        QByteArray all(3 * kSize, '\0');
        file.readMany(0, 3, all.data());
        QCOMPARE(all, a + b2 + c);
        QCOMPARE(file.position(), 3);
        file.close();
        QCOMPARE(readFileBytes(path), a + b2 + c);

        // Reopening starts at index 0 again.
        ApriArchivio(file, path);
        QCOMPARE(file.position(), 0);
    }

    void outOfRangeAccessFailsAndCloses_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("read at count") << QStringLiteral("read 2");
        QTest::newRow("read before 0") << QStringLiteral("read -1");
        QTest::newRow("readMany past the end") << QStringLiteral("readMany 1 2");
        // Start plus count would overflow a signed sum and look small.
        QTest::newRow("readMany of a huge count") << QStringLiteral("readMany 1 9223372036854775807");
        QTest::newRow("readMany from a huge index") << QStringLiteral("readMany 9223372036854775807 1");
        QTest::newRow("write past count") << QStringLiteral("write 3");
        QTest::newRow("write before 0") << QStringLiteral("write -1");
    }
    void outOfRangeAccessFailsAndCloses()
    {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray content = recordOf(QStringLiteral("a")) + recordOf(QStringLiteral("b"));
        writeFileBytes(path, content);
        RecordFile file(kSize);
        ApriArchivio(file, path);
        const QStringList words = operation.split(u' ');
        QByteArray buffer(2 * kSize, '\0');
        const qint64 index = words[1].toLongLong();
        if (words[0] == QLatin1String("read"))
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.read(index, buffer.data()));
        else if (words[0] == QLatin1String("readMany"))
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.readMany(index, words[2].toLongLong(), buffer.data()));
        else
            QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(index, buffer.constData()));
        // The failure closed the file and released it; nothing further is written.
        QVERIFY(!file.isOpen());
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(0, buffer.constData()));
        RecordFile other(kSize);
        RecordFile::setLockWaitMs(0);
        ApriArchivio(other, path);
        QCOMPARE(readFileBytes(path), content);
    }

    // A second open of a file this program holds is a fault of the calling code: it fails at
    // once (not after the lock wait) naming the file, by whatever path it is reached, and leaves
    // the holder's file open. Once the holder closes or goes out of scope the file opens again.
    void aSecondOpenInTheSameProgramFailsAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QString link = dir.filePath(QStringLiteral("collegamento.ter"));
        RecordFile second(kSize);
        {
            RecordFile first(kSize);
            ApriArchivio(first, path);
            QVERIFY(QFile::link(path, link));
            for (const QString &samePlace : {path, link, path}) {
                try {
                    ApriArchivio(second, samePlace);
                    QFAIL("the same file was opened twice");
                } catch (const ArchiveError &error) {
                    const QString message = QString::fromUtf8(error.what());
                    QVERIFY2(message.contains(samePlace) && message.contains(QStringLiteral("già aperto")),
                             error.what());
                }
                QVERIFY(!second.isOpen());
                QVERIFY(first.isOpen());
            }
            first.close();
            ApriArchivio(second, link);
            second.close();
            ApriArchivio(first, path);
        }
        ApriArchivio(second, path);
        QVERIFY(second.isOpen());
    }

    // Some network shares keep no locks: there the file is used without one, as it always was.
    // Any other refusal of the lock still fails the open.
    void aFileSystemWithoutLocks_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("opens");
        QTest::newRow("ENOLCK") << ENOLCK << true;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << true;
        QTest::newRow("EINVAL") << EINVAL << true;
        QTest::newRow("EBADF") << EBADF << false;
        QTest::newRow("held by another program past the wait") << EAGAIN << false;
    }
    void aFileSystemWithoutLocks()
    {
        QFETCH(int, error);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray content = recordOf(QStringLiteral("uno"));
        writeFileBytes(path, content);
        g_lockError = error;
        RecordFile::setLockAttempt(refuseLock);
        RecordFile::setLockWaitMs(0);
        RecordFile file(kSize);
        if (!opens) {
            QVERIFY_THROWS_EXCEPTION(ArchiveError, ApriArchivio(file, path));
            QVERIFY(!file.isOpen());
            QCOMPARE(readFileBytes(path), content);
            return;
        }
        ApriArchivio(file, path);
        const QByteArray second = recordOf(QStringLiteral("due"));
        file.append(second.constData());
        file.close();
        QCOMPARE(readFileBytes(path), content + second);
    }

    // A second program waits for the lock, and gets in once the holder lets go.
    void aSecondOpenerWaitsForTheHolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        QProcess *holder = startHelper(this, QStringLiteral("hold"), path, QStringLiteral("400"));
        QVERIFY(waitForLine(holder, "locked"));
        QElapsedTimer timer;
        timer.start();
        RecordFile file(kSize);
        ApriArchivio(file, path);
        QVERIFY2(timer.elapsed() >= 150, qPrintable(QString::number(timer.elapsed())));
        file.close();
        QVERIFY(holder->waitForFinished(10000));
        QCOMPARE(holder->exitCode(), 0);
    }

    // When the holder keeps the file past the wait, the opener reports the failure instead of
    // writing blind, and the file is left as it was.
    void aSecondOpenerGivesUpAfterTheWait()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray content = recordOf(QStringLiteral("del primo programma"));
        writeFileBytes(path, content);
        QProcess *holder = startHelper(this, QStringLiteral("hold"), path, QStringLiteral("until-told"));
        QVERIFY(waitForLine(holder, "locked"));

        RecordFile::setLockWaitMs(200);
        QElapsedTimer timer;
        timer.start();
        RecordFile file(kSize);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ApriArchivio(file, path));
        QVERIFY(timer.elapsed() >= 200);
        QVERIFY(!file.isOpen());
        QCOMPARE(readFileBytes(path), content);

        holder->write("release\n");
        QVERIFY(holder->waitForBytesWritten(10000));
        QVERIFY(holder->waitForFinished(10000));
        QCOMPARE(holder->exitCode(), 0);
        ApriArchivio(file, path);
        QCOMPARE(file.count(), 1);
    }

    // Two programs append at the same time, each opening and closing the file for every record
    // as the editor's save does: no record is lost or mixed with another.
    void twoWritersLoseNoRecord()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        QList<QProcess *> writers;
        for (const QString id : {QStringLiteral("A"), QStringLiteral("B")}) {
            writers.append(startHelper(this, QStringLiteral("append"), path, id));
            QVERIFY(waitForLine(writers.last(), "ready"));
        }
        for (QProcess *writer : writers) {
            writer->write("go\n");
            QVERIFY(writer->waitForBytesWritten(10000));
        }
        for (QProcess *writer : writers) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }

        const QByteArray bytes = readFileBytes(path);
        QCOMPARE(bytes.size(), 2 * kAppendsPerWriter * kSize);
        QSet<QString> seen;
        for (qsizetype at = 0; at < bytes.size(); at += kSize) {
            const QByteArray record = bytes.mid(at, kSize);
            TScadenza rec;
            std::memcpy(rec.data(), record.constData(), kSize);
            const QString key = rec.get(ScadenzaField::Pagatore) + u'/' + rec.get(ScadenzaField::Costo);
            // The whole record must be the one its writer built, byte for byte.
            QCOMPARE(record, writerRecord(rec.get(ScadenzaField::Pagatore),
                                          rec.get(ScadenzaField::Costo).toInt()));
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
        QCOMPARE(seen.size(), 2 * kAppendsPerWriter);
    }

public:
    // The record a writer appends as its n-th: identifiable by writer and number, and filled
    // with a long text that depends on both, so a torn or mixed record shows.
    static QByteArray writerRecord(const QString &writer, int sequence)
    {
        TScadenza rec;
        rec.set(ScadenzaField::Pagatore, writer);
        rec.set(ScadenzaField::Costo, QString::number(sequence));
        rec.set(ScadenzaField::Note, QStringLiteral("%1-%2 ").arg(writer).arg(sequence).repeated(50));
        rec.set(ScadenzaField::Dettagli, QString::number(sequence * 7919).repeated(40));
        rec.setFlag(ScadenzaField::Effettuata, sequence % 2 == 0);
        return QByteArray(rec.data(), kSize);
    }
};

namespace {

std::string readStdinLine()
{
    std::string line;
    std::getline(std::cin, line);
    return line;
}

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// "hold <path> <ms|until-told>": opens the file and keeps it for that long or until told.
// "append <path> <id>": after "go" on stdin appends its records one open-append-close at a time.
int runHelper(const QString &mode, const QStringList &args)
{
    try {
        if (mode == QLatin1String("hold")) {
            RecordFile file(kSize);
            ApriArchivio(file, args.at(1));
            say("locked");
            if (args.at(2) == QLatin1String("until-told"))
                readStdinLine();
            else
                QThread::msleep(args.at(2).toULong());
            return 0;
        }
        if (mode == QLatin1String("append")) {
            say("ready");
            readStdinLine();
            for (int n = 1; n <= kAppendsPerWriter; ++n)
                appendRecord(args.at(1), TestRecordFile::writerRecord(args.at(2), n));
            return 0;
        }
    } catch (const ArchiveError &error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString helperMode = qEnvironmentVariable(kHelperVariable);
    if (!helperMode.isEmpty())
        return runHelper(helperMode, app.arguments());
    TestRecordFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordfile.moc"
