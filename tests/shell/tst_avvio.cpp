// The home menu: the tiles hand over to their applications and back, help, about and credits
// open fresh each time, the publisher's page, and the two ways out.
#include "support/TestSupport.h"
#include "common/Opener.h"
#include "contacts/Clienti.h"
#include "deadlines/MenuTermario.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/Scadenze.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/HelpTopics.h"
#include "shell/Info.h"
#include "shell/LinkLabel.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <functional>

using WindowOf = std::function<QWidget *()>;
// Registered so a data column can hold it. The window pointers are read when the test body runs,
// after init() has called createWindows(), not when the data table is built, which QtTest does
// before init().
Q_DECLARE_METATYPE(WindowOf)

namespace {

// Searches all of the home window's descendants by object name and gives null when no tool button
// has that name.
QToolButton *button(const char *name) { return frmAvvio->findChild<QToolButton *>(QLatin1String(name)); }

void click(const char *name)
{
    QToolButton *picture = button(name);
    // A missing button records a failure with its name as the message and returns without
    // clicking.
    QVERIFY2(picture, name);
    QTest::mouseClick(picture, Qt::LeftButton);
}

// What a person sees of a secondary window when it opens.
struct Shown {
    QString className;
    // The dialog's parent widget, which the help, about and credits test expects to be the home
    // window.
    QWidget *owner;
    QString caption;
    QStringList texts;  // every label and text box, in creation order
    // The defaulted comparison checks all four members in order, so two showings are equal only if
    // class, owner, caption and every text entry match.
    bool operator==(const Shown &) const = default;
};

// Labels are listed first, then plain-text boxes, each as "objectName=text". The list's order is
// part of what the equality check compares.
Shown describe(QDialog *window)
{
    Shown shown{QString::fromLatin1(window->metaObject()->className()), window->parentWidget(),
                window->windowTitle(), {}};
    for (const QLabel *label : window->findChildren<QLabel *>())
        shown.texts << label->objectName() + u'=' + label->text();
    for (const QPlainTextEdit *text : window->findChildren<QPlainTextEdit *>())
        shown.texts << text->objectName() + u'=' + text->toPlainText();
    return shown;
}

}  // namespace

class TestAvvio : public QObject {
    Q_OBJECT

private slots:
    // Each test, and each data row, gets newly created windows with the home menu shown. cleanup()
    // destroys them again.
    void init()
    {
        createWindows();
        frmAvvio->show();
    }

    void cleanup()
    {
        // Clears any handler a test installed, because one of them captures a local list by
        // reference that is gone once the test returns.
        Opener::setHandler({});
        destroyWindows();
    }

    // Each application has two ways in, its photograph and its APRI button, and both rows expect
    // the same window.
    void tilesHandOverToTheirApplicationAndBack_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<WindowOf>("application");
        const WindowOf clienti = [] { return static_cast<QWidget *>(frmClienti); };
        const WindowOf menuTermario = [] { return static_cast<QWidget *>(frmMenuTermario); };
        const WindowOf scadenze = [] { return static_cast<QWidget *>(frmScadenze); };
        const WindowOf menuRiepCosti = [] { return static_cast<QWidget *>(frmMenuRiepCosti); };
        QTest::newRow("contacts, photograph") << QStringLiteral("imgApp01") << clienti;
        QTest::newRow("contacts, APRI") << QStringLiteral("btnApp01") << clienti;
        QTest::newRow("deadlines, photograph") << QStringLiteral("imgApp02") << menuTermario;
        QTest::newRow("deadlines, APRI") << QStringLiteral("btnApp02") << menuTermario;
        QTest::newRow("alerts, photograph") << QStringLiteral("imgApp03") << scadenze;
        QTest::newRow("alerts, APRI") << QStringLiteral("btnApp03") << scadenze;
        QTest::newRow("summaries, photograph") << QStringLiteral("imgApp04") << menuRiepCosti;
        QTest::newRow("summaries, APRI") << QStringLiteral("btnApp04") << menuRiepCosti;
    }

    void tilesHandOverToTheirApplicationAndBack()
    {
        QFETCH(QString, picture);
        QFETCH(WindowOf, application);
        TempDataFolder folder;
        MessageRecorder messages;  // the applications may report on their empty data folder
        // Gives 0 for every dialog shown modally, so a message about the empty data folder cannot
        // block the click.
        const ModalHook closeAtOnce([](QDialog *) { return 0; });
        // Geometry and state are read only once the window is exposed, so they are the values the
        // user would actually see.
        QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
        const QRect homeGeometry = frmAvvio->geometry();
        const Qt::WindowStates homeState = frmAvvio->windowState();

        click(picture.toLatin1().constData());
        // Handing over means the application's window is shown and the home window is hidden.
        QVERIFY(application()->isVisible());
        QVERIFY(!frmAvvio->isVisible());

        // What the application's close does: show the home menu again and hide itself.
        frmAvvio->show();
        application()->hide();
        QVERIFY(frmAvvio->isVisible());
        // The home menu must come back exactly where it was and in the same window state as before
        // the handover.
        QCOMPARE(frmAvvio->geometry(), homeGeometry);
        QCOMPARE(frmAvvio->windowState(), homeState);
        QVERIFY(!frmPassword->isVisible());
        // Counts visible top-level windows. Anything the application leaves open besides the home
        // menu would push the count above 1.
        int visible = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            visible += window->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
    }

    void picturesAreButtonsForMouseAndScreenReader()
    {
        const QList<QToolButton *> pictures = frmAvvio->findChildren<QToolButton *>();
        QCOMPARE(pictures.size(), 4 + 4 + 5);  // four photographs, four APRI, info, help, site, credits, exit
        for (const QToolButton *picture : pictures) {
            QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(picture->objectName()));
            // With no focus the pictures are not tab stops. They are reached by mouse click or
            // through their accessible name.
            QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
            QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
        }
        // A photograph is announced by its tile caption, while every APRI button shares the same
        // name.
        QCOMPARE(button("imgApp03")->accessibleName(), QStringLiteral("VISUALIZZAZIONE TERMARIO"));
        QCOMPARE(button("btnApp03")->accessibleName(), QStringLiteral("APRI"));
    }

    void helpAboutAndCreditsOpenFreshWithTheSameContent_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("help") << QStringLiteral("imgGuida") << QStringLiteral("TfrmGuida");
        QTest::newRow("about") << QStringLiteral("imgInfo") << QStringLiteral("TfrmInfo");
        QTest::newRow("credits") << QStringLiteral("imgCopyright") << QStringLiteral("TfrmSplash");
    }

    void helpAboutAndCreditsOpenFreshWithTheSameContent()
    {
        QFETCH(QString, picture);
        QFETCH(QString, windowClass);
        QList<Shown> shown;
        // A QPointer turns null when its dialog is deleted, which is how the test checks that each
        // showing's window was destroyed.
        QList<QPointer<QDialog>> windows;
        const ModalHook note([&](QDialog *window) {
            shown << describe(window);
            windows << window;
            return 0;
        });
        // Two clicks in a row must produce two separate showings, each recorded and closed at once
        // by the hook.
        click(picture.toLatin1().constData());
        click(picture.toLatin1().constData());

        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].className, windowClass);
        QCOMPARE(shown[0].owner, frmAvvio);
        // Equality shows that the second, newly built window carries the same class, owner,
        // caption and texts as the first.
        QVERIFY(shown[0] == shown[1]);
        QVERIFY(windows[0].isNull() && windows[1].isNull());  // each destroyed after its showing
        QVERIFY(frmAvvio->isVisible());
    }

    void helpShowsTheHomeTopic()
    {
        Shown shown;
        const ModalHook note([&](QDialog *window) {
            shown = describe(window);
            return 0;
        });
        click("imgGuida");
        const QString text = helpTopic(QStringLiteral("avvio")).text();
        QVERIFY(!text.isEmpty());
        QVERIFY(shown.texts.contains(QStringLiteral("lblTitolo=Uno sguardo a Termario Pro 3.0.")));
        // The expected text has CR-LF pairs turned into LF, the form the text box gives back.
        QVERIFY(shown.texts.contains(QStringLiteral("txtGuida=")
                                     + QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    }

    void publisherStripOpensTheWebPage()
    {
        QStringList opened;
        // Records the target and reports success, so nothing is really opened.
        Opener::setHandler([&](const QString &target) { opened << target; return true; });
        click("icoSito");
        // Exactly one open request is expected, and the home window stays up afterwards.
        QCOMPARE(opened, QStringList{QStringLiteral("https://www.studioaurora-software.it")});
        QVERIFY(frmAvvio->isVisible());
    }

    void exitPictureAndTitleBarCloseEndTheProgram_data()
    {
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("exit picture") << false;
        QTest::newRow("title-bar close") << true;
    }

    void exitPictureAndTitleBarCloseEndTheProgram()
    {
        QFETCH(bool, byTitleBar);
        // Only an explicit request may end the event loop here, not the last window closing.
        QApplication::setQuitOnLastWindowClosed(false);
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // A zero-delay timer runs only once exec() has started the event loop, so the quit request
        // arrives in a running loop.
        QTimer::singleShot(0, frmAvvio, [byTitleBar] {
            if (byTitleBar)
                frmAvvio->close();
            else
                click("imgEsci");
        });
        QTimer stuck;  // ends the loop with another code only if nothing else did
        stuck.setSingleShot(true);
        // After 5000 ms the loop is forced to end with 99, so a broken way out fails the exit-code
        // check instead of hanging.
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        stuck.start(5000);
        const int exitCode = QApplication::exec();
        // Restores the default so later tests in the same process behave normally.
        QApplication::setQuitOnLastWindowClosed(true);
        QCOMPARE(exitCode, 0);
        // Quitting must happen exactly once, emitting aboutToQuit a single time.
        QCOMPARE(quitting.count(), 1);
    }
};

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
