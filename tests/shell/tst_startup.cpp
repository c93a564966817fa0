// What the main block sets for the whole process: a write past the file-size limit is an error
// the program reports, and Qt's own dialogs speak Italian.
#include "common/RecordFile.h"
#include "shell/StartUp.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartUp::prepare(*qApp); }

    // Without the start-up settings the SIGXFSZ signal would end this test process here.
    void aWritePastTheFileSizeLimitIsReported()
    {
        constexpr int kSize = 100;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ter"));
        const QByteArray first(kSize, 'a');
        const QByteArray second(kSize, 'b');
        RecordFile file(kSize);
        ApriArchivio(file, path);
        file.append(first.constData());
        {
            const FileSizeLimit limit(kSize + kSize / 2);
            try {
                file.append(second.constData());
                QFAIL("a write past the limit passed");
            } catch (const ArchiveError &error) {
                QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("scrittura di ")),
                         error.what());
            }
        }
        QVERIFY(!file.isOpen());
        QCOMPARE(readFileBytes(path).left(kSize), first);
    }

    void qtDialogsSpeakItalian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
