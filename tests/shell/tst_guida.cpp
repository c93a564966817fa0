// The help window and its protocol, the about and credits windows, and their links.
#include "support/TestSupport.h"
#include "common/DataFolder.h"
#include "common/Modal.h"
#include "common/Opener.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/LinkLabel.h"
#include "shell/Splash.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using WindowFactory = std::function<QDialog *(QWidget *owner)>;
// Each row builds a new window on an owner created inside the test, so the factory is called only
// when the test runs.
Q_DECLARE_METATYPE(WindowFactory)

namespace {

// Expected link colours, fully opaque: the resting colour and the colour while pressed.
const QColor DarkBlue = QColor::fromRgba(0xFF00008B);
const QColor Orange = QColor::fromRgba(0xFFFFA500);

// Copied while the help window is shown, because the window is destroyed by the time showHelp
// returns.
struct ShownHelp {
    QWidget *owner = nullptr;
    QString caption;
    QSize size;
    QString title;
    QString text;
    bool readOnly = false;
};

// Runs the help protocol with a hook that notes what the shown window holds and closes it
// with its own button.
ShownHelp showHelpAndRecord(QWidget *owner, const QString &title, const QString &text,
                            QPointer<QDialog> *shownWindow = nullptr)
{
    ShownHelp shown;
    const ModalHook note([&](QDialog *window) {
        auto *help = qobject_cast<TfrmGuida *>(window);
        // Any dialog that is not the help window gets -1 and is left untouched.
        if (!help)
            return -1;
        if (shownWindow)
            *shownWindow = help;
        // Read before the close click, while the window and its children still hold what was
        // shown.
        shown = {help->parentWidget(), help->windowTitle(), help->size(),
                 help->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(),
                 help->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText(),
                 help->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->isReadOnly()};
        QTest::mouseClick(help->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        // If the window's own button did not hide it, -1 signals the failure. Otherwise the
        // window's own result is passed on.
        return help->isVisible() ? -1 : help->result();
    });
    showHelp(owner, title, text);
    return shown;
}

}  // namespace

class TestGuida : public QObject {
    Q_OBJECT

private:
    // Targets handed to the opener handler, cleared before each test.
    QStringList m_opened;

private slots:
    void init()
    {
        m_opened.clear();
        // Records targets instead of opening them, so a test can compare what a click asked to
        // open.
        Opener::setHandler([this](const QString &target) { m_opened.append(target); return true; });
    }

    void cleanup()
    {
        Opener::setHandler({});
        // Resets the data folder that links() points at a temporary path.
        DataFolder::set({});
    }

    void helpProtocolShowsTopicInAFreshWindowEachTime()
    {
        QWidget owner;
        // CR-LF paragraph breaks and an accented letter, which must survive into the text box as
        // LF breaks.
        const QString text = QStringLiteral("Primo paragrafo.\r\n\r\nSecondo paragrafo, con l'accento: è.");
        QPointer<QDialog> first, second;
        const ShownHelp once = showHelpAndRecord(&owner, QStringLiteral("Argomento di prova."), text, &first);
        QVERIFY(first.isNull());  // destroyed when its modal loop ended
        const ShownHelp twice = showHelpAndRecord(&owner, QStringLiteral("Argomento di prova."), text, &second);
        QVERIFY(second.isNull());

        for (const ShownHelp &shown : {once, twice}) {
            QCOMPARE(shown.owner, &owner);
            QCOMPARE(shown.caption, QStringLiteral(" Guida all'utilizzo del software"));
            // Both showings must use the same fixed size of 676 by 598.
            QCOMPARE(shown.size, QSize(676, 598));
            QCOMPARE(shown.title, QStringLiteral("Argomento di prova."));
            QCOMPARE(shown.text, QStringLiteral("Primo paragrafo.\n\nSecondo paragrafo, con l'accento: è."));
            QVERIFY(shown.readOnly);
        }
    }

    void longHelpTextScrollsAndCannotBeEdited()
    {
        TfrmGuida help;
        QStringList paragraphs;
        // Sixty long paragraphs are far taller than the window, so the text must scroll
        // vertically.
        for (int i = 1; i <= 60; ++i)
            paragraphs << QStringLiteral("Paragrafo %1 della guida, abbastanza lungo da andare a capo "
                                         "almeno una volta nella larghezza della finestra.").arg(i);
        const QString text = paragraphs.join(QStringLiteral("\r\n\r\n"));
        help.txtGuida->setPlainText(text);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QCOMPARE(help.size(), QSize(676, 598));

        QVERIFY(help.txtGuida->verticalScrollBar()->maximum() > 0);
        QCOMPARE(help.txtGuida->horizontalScrollBar()->maximum(), 0);  // wrapped, not scrolled sideways
        help.txtGuida->setFocus();
        // Typing, Delete and Backspace must all leave the text as set, because the box is
        // read-only.
        QTest::keyClicks(help.txtGuida, QStringLiteral("abc"));
        QTest::keyClick(help.txtGuida, Qt::Key_Delete);
        QTest::keyClick(help.txtGuida, Qt::Key_Backspace);
        QCOMPARE(help.txtGuida->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void links_data()
    {
        QTest::addColumn<WindowFactory>("create");
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<QString>("expectedTarget");

        // A data folder whose path holds blanks, set by the test function before the click.
        const QString mailLink = QStringLiteral(
            "mailto:info@studioaurora-software.it?subject=Software Termario Pro 3.0"
            "&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
        const QString webPage = QStringLiteral("https://www.studioaurora-software.it");
        const WindowFactory guida = [](QWidget *owner) { return new TfrmGuida(owner); };
        const WindowFactory info = [](QWidget *owner) { return new TfrmInfo(owner); };
        const WindowFactory splash = [](QWidget *owner) { return new TfrmSplash(owner); };
        // Each link is tested twice, by clicking its text and by clicking its icon. links() reads
        // the "icon" or "text" tag suffix back to pick the target.
        for (const bool onIcon : {false, true}) {
            const char *where = onIcon ? "icon" : "text";
            QTest::addRow("help manual, %s", where) << guida << QStringLiteral("imgPDF")
                                                    << QStringLiteral("<folder>Guida.pdf");
            QTest::addRow("about mail, %s", where) << info << QStringLiteral("imgEmail") << mailLink;
            QTest::addRow("credits web page, %s", where) << splash << QStringLiteral("imgWeb") << webPage;
        }
    }

    void links()
    {
        QFETCH(WindowFactory, create);
        QFETCH(QString, iconName);
        QFETCH(QString, expectedTarget);
        const bool onIcon = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("icon"));

        QTemporaryDir temp;
        // A folder name with blanks checks that the manual's path reaches the opener with its
        // blanks as they are.
        const QString folder = temp.path() + QStringLiteral("/Termario Pro con spazi");
        QVERIFY(QDir().mkpath(folder));
        DataFolder::set(folder);
        expectedTarget.replace(QStringLiteral("<folder>"), DataFolder::path());

        MessageRecorder messages;
        QWidget owner;
        // Owned by unique_ptr, so the window is deleted at the end of each row even if a check
        // fails early.
        const std::unique_ptr<QDialog> window(create(&owner));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *link = window->findChild<LinkLabel *>(QStringLiteral("lnkWeb"));
        QVERIFY(link);
        QWidget *icon = window->findChild<QLabel *>(iconName);
        QVERIFY(icon);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        QWidget *target = onIcon ? icon : link;

        QCOMPARE(link->colour(), DarkBlue);
        // A press turns the link orange but opens nothing. Opening and the return to dark blue
        // happen on release.
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(link->colour(), Orange);
        QVERIFY(m_opened.isEmpty());  // opening waits for the release
        QTest::mouseRelease(target, Qt::LeftButton);
        QCOMPARE(link->colour(), DarkBlue);
        QCOMPARE(m_opened, QStringList{expectedTarget});

        // A press that ends outside the link only recolours it.
        QTest::mousePress(target, Qt::LeftButton);
        QCOMPARE(link->colour(), Orange);
        // Releasing at (-5, -5) lies outside the widget, so the link only gets its colour back and
        // the open count stays at 1.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(link->colour(), DarkBlue);
        QCOMPARE(m_opened.size(), 1);

        QVERIFY(window->isVisible());  // opening a target, even a missing one, leaves the window open
        // No message may be shown, even when the target does not exist.
        QVERIFY(messages.messages.isEmpty());
    }

    void closeButtonsEndTheModalLoop_data()
    {
        QTest::addColumn<WindowFactory>("create");
        QTest::addColumn<QString>("caption");
        QTest::newRow("help") << WindowFactory([](QWidget *o) { return new TfrmGuida(o); })
                              << QStringLiteral(" Guida all'utilizzo del software");
        QTest::newRow("about") << WindowFactory([](QWidget *o) { return new TfrmInfo(o); })
                               << QStringLiteral(" Informazioni su Termario Pro 3.0");
        QTest::newRow("credits") << WindowFactory([](QWidget *o) { return new TfrmSplash(o); })
                                 << QStringLiteral(" Termario Pro 3.0 - Prodotto da Studio Aurora Software");
    }

    void closeButtonsEndTheModalLoop()
    {
        QFETCH(WindowFactory, create);
        QFETCH(QString, caption);
        QWidget owner;
        const std::unique_ptr<QDialog> window(create(&owner));
        QCOMPARE(window->windowTitle(), caption);
        // With neither close nor minimise/maximise buttons in the title bar, btnChiudi is the way
        // to close.
        QVERIFY(!(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

        // The real modal loop, ended by the window's own button.
        QTimer::singleShot(0, window.get(), [&window] {
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        });
        QTimer::singleShot(5000, window.get(), [&window] { window->done(-1); });  // only if the button failed
        // The close button must end the loop with Accepted.
        QCOMPARE(Modal::show(window.get()), int(QDialog::Accepted));
        QVERIFY(!window->isVisible());
    }

    void creditsStandOverTheirOwner()
    {
        QWidget owner;
        owner.setGeometry(200, 150, 1000, 700);
        owner.show();
        TfrmSplash credits(&owner);
        credits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&credits));
        // The credits window is centred on its owner's frame, here the centre of a 1000 by 700
        // window placed at (200, 150).
        QCOMPARE(credits.frameGeometry().center(), owner.frameGeometry().center());
    }

    // Minimising and restoring is no new showing: the window stays where the user moved it.
    void restoringAMinimisedWindowKeepsItsPlace_data()
    {
        QTest::addColumn<WindowFactory>("create");
        QTest::newRow("help") << WindowFactory([](QWidget *o) { return new TfrmGuida(o); });
        QTest::newRow("credits") << WindowFactory([](QWidget *o) { return new TfrmSplash(o); });
    }

    void restoringAMinimisedWindowKeepsItsPlace()
    {
        QFETCH(WindowFactory, create);
        QWidget owner;
        owner.setGeometry(200, 150, 1000, 700);
        owner.show();
        const std::unique_ptr<QDialog> window(create(&owner));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Moving by an arbitrary offset makes a re-centring on restore show up as a changed
        // position.
        const QPoint movedTo = window->pos() + QPoint(37, 23);
        window->move(movedTo);
        window->showMinimized();
        window->showNormal();
        QCOMPARE(window->pos(), movedTo);
    }
};

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
