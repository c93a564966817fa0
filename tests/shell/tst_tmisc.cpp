// Handing targets to the desktop: the quotes the callers add are removed, nothing else changes,
// and a local path reaches the desktop as one absolute percent-encoded file URL, never through a
// shell and never as an option.
#include "common/Opener.h"
#include "shell/OpenURL.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QtTest>

namespace {

// A path whose characters a shell would act on: blanks, a double quote, a dollar sign, a
// backquote and a backslash.
const QString kAwkwardPath =
    QStringLiteral("/tmp/Dati utente/a \"b\" $HOME `id` \\x/Guida.pdf");

}  // namespace

class TestTMisc : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Opener::setHandler({}); }

    void openPassesTheUnquotedTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quoted path with shell characters")
            << u'"' + kAwkwardPath + u'"' << kAwkwardPath;
        QTest::newRow("web address without quotes")
            << QStringLiteral("https://www.example.it") << QStringLiteral("https://www.example.it");
        const QString mail = QStringLiteral(
            "mailto:info@example.it?subject=Software Termario Pro 3.0&body=Salve, desidererei "
            "avere le seguenti informazioni sul software in oggetto:");
        QTest::newRow("quoted mail link") << u'"' + mail + u'"' << mail;
        QTest::newRow("quote only at the start stays")
            << QStringLiteral("\"/tmp/a.pdf") << QStringLiteral("\"/tmp/a.pdf");
        QTest::newRow("a lone quote stays") << QStringLiteral("\"") << QStringLiteral("\"");
    }

    void openPassesTheUnquotedTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QStringList received;
        Opener::setHandler([&received](const QString &t) { received.append(t); return true; });
        TMisc::Open(target);
        QCOMPARE(received, QStringList{expected});
    }

    // A file that no program of the desktop opens is said in a plain notice naming it; a web
    // address or a mail link that fails passes without a word, and a file handed over is not said.
    void aFileNoProgramOpensIsSaid()
    {
        const TempDataFolder folder;
        MessageRecorder messages;
        Opener::setHandler([](const QString &) { return false; });
        Opener::open(QStringLiteral("Contatto.pdf"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MsgKind::Notice);
        QVERIFY2(messages.lastText().contains(QDir::toNativeSeparators(folder.file(QStringLiteral("Contatto.pdf")))),
                 qPrintable(messages.lastText()));
        Opener::open(QStringLiteral("https://www.example.it"));
        Opener::open(QStringLiteral("mailto:info@example.it"));
        Opener::setHandler([](const QString &) { return true; });
        Opener::open(QStringLiteral("Contatto.pdf"));
        QCOMPARE(messages.messages.size(), 1);
    }

    // The desktop gets one URL whose text holds nothing a command line could split or expand,
    // and which still names exactly the same file.
    void localPathBecomesOneEncodedFileUrl()
    {
        const QUrl url = Opener::urlFor(kAwkwardPath);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), kAwkwardPath);
        const QByteArray encoded = url.toEncoded();
        for (char special : {' ', '"', '`', '\\'})
            QVERIFY2(!encoded.contains(special), encoded.constData());
    }

    // A target without a scheme is a file: a relative one lies in the data folder, and none can
    // reach the desktop's opener as an option.
    void targetsWithoutASchemeAreFilesOfTheDataFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");  // relative to the data folder
        QTest::newRow("an option") << QStringLiteral("--version") << QStringLiteral("--version");
        QTest::newRow("a short option") << QStringLiteral("-h") << QStringLiteral("-h");
        QTest::newRow("a bare file name") << QStringLiteral("Guida.pdf") << QStringLiteral("Guida.pdf");
        QTest::newRow("a path with dots")
            << QStringLiteral("./Allegati/../Allegati/fattura 1.pdf") << QStringLiteral("Allegati/fattura 1.pdf");
    }

    void targetsWithoutASchemeAreFilesOfTheDataFolder()
    {
        QFETCH(QString, target);
        QFETCH(QString, file);
        const TempDataFolder folder;
        const QUrl url = Opener::urlFor(target);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), folder.file(file));
        QVERIFY(!url.toEncoded().startsWith('-'));
    }

    void anEmptyTargetOpensNothing() { QVERIFY(Opener::urlFor(QString()).isEmpty()); }

    void addressesKeepTheirScheme()
    {
        QCOMPARE(Opener::urlFor(QStringLiteral("https://www.example.it/")).toString(),
                 QStringLiteral("https://www.example.it/"));
        const QUrl mail = Opener::urlFor(QStringLiteral("mailto:info@example.it?subject=Software Termario Pro 3.0"));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY(!mail.toEncoded().contains(' '));
        QCOMPARE(mail.query(QUrl::FullyDecoded), QStringLiteral("subject=Software Termario Pro 3.0"));
    }
};

QTEST_MAIN(TestTMisc)
#include "tst_tmisc.moc"
