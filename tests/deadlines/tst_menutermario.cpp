// The archive-year prompt: the year it proposes, its checks, what it writes into the editor and
// where its close goes. It never touches the archive.
#include "support/TestSupport.h"

#include "common/Clock.h"
#include "common/Modal.h"
#include "deadlines/MenuTermario.h"
#include "deadlines/Termario.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/HelpTopics.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

class TestMenuTermario : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<FixedClock> m_clock;

    // Returns the prompt window that createWindows() builds in init(); destroyWindows() removes it
    // in cleanup(), so it is used only inside a test function.
    TfrmMenuTermario *w() const { return frmMenuTermario; }

    // Types the year as real key presses, so the characters pass through the same filtering and
    // length limit a user's typing meets.
    void typeYear(const QString &year)
    {
        // Clearing first matters because keyClicks appends, and the box already holds the proposed
        // year.
        w()->txtAnnoPreventivi->clear();
        QTest::keyClicks(w()->txtAnnoPreventivi, year);
    }

    // Lists only plain files in the temporary data folder; an empty list shows that nothing the
    // prompt did created an archive file.
    QStringList dataFolderFiles() const { return QDir(m_folder->path()).entryList(QDir::Files); }

private slots:
    // The folder, recorder and clock are created before the windows, so they are already in place
    // when the windows are built.
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2031, 5, 20), QTime(10, 0)));
        createWindows();
        w()->show();
        w()->activateWindow();  // on an X server without a window manager nothing else activates it
        // The focus checks in the tests depend on the prompt being the active window, so the test
        // stops here if it never becomes active.
        QVERIFY(QTest::qWaitForWindowActive(w()));
    }

    // The windows are destroyed first, while the clock, recorder and folder still exist; the rest
    // then go in the reverse order of their creation.
    void cleanup()
    {
        destroyWindows();
        m_clock.reset();
        m_messages.reset();
        m_folder.reset();
    }

    // The proposed year comes from the fixed clock (20 May 2031), not from the system date.
    void showingProposesTheCurrentYear()
    {
        QCOMPARE(w()->txtAnnoPreventivi->text(), QStringLiteral("2031"));
        // lblMemory reads "avvio" while the prompt is open; it changes to "termario" only once a
        // year is opened.
        QCOMPARE(w()->lblMemory->text(), QStringLiteral("avvio"));
        QCOMPARE(QApplication::focusWidget(), w()->txtAnnoPreventivi);

        // A year typed on an earlier visit is not remembered.
        typeYear(QStringLiteral("1999"));
        // Hiding and showing again must put the clock's year back in the box, replacing "1999".
        w()->hide();
        w()->show();
        QCOMPARE(w()->txtAnnoPreventivi->text(), QStringLiteral("2031"));
    }

    void yearKeysAreFilteredAndLimited()
    {
        w()->txtAnnoPreventivi->setFocus();
        // Only digits get through and at most four: from "2a0 -3.1 9" the digits are 2,0,3,1,9,
        // and the fifth digit, the last 9, is dropped, which leaves "2031".
        typeYear(QStringLiteral("2a0 -3.1 9"));
        QCOMPARE(w()->txtAnnoPreventivi->text(), QStringLiteral("2031"));
        // Tab, Home and Up must not move focus out of the year box.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Home, Qt::Key_Up})
            QTest::keyClick(w()->txtAnnoPreventivi, key);
        QCOMPARE(QApplication::focusWidget(), w()->txtAnnoPreventivi);

        // Return moves on to "Apri" without opening the year; Return there opens it.
        QTest::keyClick(w()->txtAnnoPreventivi, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w()->btnApriPreventivi);
        QVERIFY(w()->isVisible());
        QTest::keyClick(w()->btnApriPreventivi, Qt::Key_Return);
        QVERIFY(frmTermario->isVisible());
        QVERIFY(m_messages->messages.isEmpty());
    }

    // Only four digits open a year, 0000 excepted, whatever put the text in the box.
    void apriRefusesAYearOtherThanFourDigits_data()
    {
        // Each row is text put straight into the box; every one must bring the same single
        // warning.
        QTest::addColumn<QString>("year");
        QTest::newRow("empty") << "";
        QTest::newRow("one digit") << "7";
        QTest::newRow("three digits") << "203";
        // Four digits alone are not enough: the year zero is refused.
        QTest::newRow("year zero") << "0000";
        QTest::newRow("a path") << "../Z";
        QTest::newRow("a blank") << " 203";
        // Digits outside ASCII 0-9 are refused even though they look like a valid year.
        QTest::newRow("other digits") << QString::fromUtf8("２０３１");
    }
    void apriRefusesAYearOtherThanFourDigits()
    {
        QFETCH(QString, year);
        // setText bypasses the key filter, so this checks that the Apri button runs its own check.
        w()->txtAnnoPreventivi->setText(year);
        QTest::mouseClick(w()->btnApriPreventivi, Qt::LeftButton);
        QCOMPARE(m_messages->messages,
                 (QList<RecordedMessage>{
                     {MsgKind::Warning, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")}}));
        QVERIFY(w()->isVisible());
        QVERIFY(!frmTermario->isVisible());
        // After the warning, focus goes back to the year box so the user can correct it.
        QCOMPARE(QApplication::focusWidget(), w()->txtAnnoPreventivi);
        QCOMPARE(w()->lblMemory->text(), QStringLiteral("avvio"));
        // The editor is not pointed at any file when the year is refused.
        QCOMPARE(frmTermario->lblFile->text(), QString());
    }

    void apriPointsTheEditorAtTheYear_data()
    {
        QTest::addColumn<QString>("year");
        // An empty row means "keep the year the prompt proposed".
        QTest::newRow("proposed year") << "";
        QTest::newRow("typed year") << "2027";
        QTest::newRow("first year") << "0001";
        QTest::newRow("last year") << "9999";
    }
    void apriPointsTheEditorAtTheYear()
    {
        QFETCH(QString, year);
        if (year.isEmpty())
            year = QStringLiteral("2031");
        else
            typeYear(year);
        // A stale position is set on purpose, so the test can show that opening the year clears
        // it.
        frmTermario->lblPosizione->setText(QStringLiteral("4"));  // left over from an earlier visit

        QTest::mouseClick(w()->btnApriPreventivi, Qt::LeftButton);

        // The editor's file is the data folder's path directly followed by the year and ".ter",
        // e.g. "2027.ter" for the typed year.
        QCOMPARE(frmTermario->lblFile->text(), m_folder->path() + year + QStringLiteral(".ter"));
        QCOMPARE(frmTermario->windowTitle(),
                 QStringLiteral(" Termario Pro 3.0 - Archivio scadenze e appuntamenti anno ") + year);
        QCOMPARE(frmTermario->lblAnno->text(), year);
        QCOMPARE(w()->lblMemory->text(), QStringLiteral("termario"));
        QVERIFY(frmTermario->isVisible());
        QVERIFY(!w()->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmTermario->lblPosizione->text(), QString());  // the editor starts a new record
        // Opening a year only points the editor at the file name; no file appears in the data
        // folder.
        QVERIFY(dataFolderFiles().isEmpty());                    // the archive is not created
        QVERIFY(m_messages->messages.isEmpty());
    }

    // Text that reaches the year other than by a key holds to the digits and the limit.
    void pastedYearHoldsToTheDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // A single non-digit makes the whole pasted text refused, so the box stays empty.
        QTest::newRow("a path") << "../Z" << "";
        QTest::newRow("digits and a letter") << "203a" << "";
        QTest::newRow("a year") << "2027" << "2027";
        // Six digits keep only the first four: "202789" shows as "2027".
        QTest::newRow("too many digits") << "202789" << "2027";
    }
    void pastedYearHoldsToTheDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Where a selection clipboard exists (as on X11), a middle click pastes from it; elsewhere
        // paste() reads the ordinary clipboard. Either way the text arrives without key events.
        const bool middleClick = clipboard->supportsSelection();
        // The box is cleared first so the result is not mixed with the proposed year.
        w()->txtAnnoPreventivi->clear();
        if (middleClick) {
            clipboard->setText(pasted, QClipboard::Selection);
            QTest::mouseClick(w()->txtAnnoPreventivi, Qt::MiddleButton);
        } else {
            clipboard->setText(pasted);
            w()->txtAnnoPreventivi->paste();
        }
        QCOMPARE(w()->txtAnnoPreventivi->text(), shown);
    }

    void restoringThePromptKeepsTheTypedYear()
    {
        typeYear(QStringLiteral("1999"));
        const Qt::WindowStates state = w()->windowState();
        // Minimizing and restoring must not put the proposed year back, unlike the hide and show
        // in showingProposesTheCurrentYear.
        w()->setWindowState(state | Qt::WindowMinimized);
        w()->setWindowState(state);
        QCOMPARE(w()->txtAnnoPreventivi->text(), QStringLiteral("1999"));
    }

    void leavingWithoutAYearGoesHome_data()
    {
        // byEsci picks between the Esci image and a plain close(); both must end the same way.
        QTest::addColumn<bool>("byEsci");
        QTest::newRow("Esci") << true;
        QTest::newRow("title-bar close") << false;
    }
    void leavingWithoutAYearGoesHome()
    {
        QFETCH(bool, byEsci);
        if (byEsci)
            QTest::mouseClick(w()->imgEsci, Qt::LeftButton);
        else
            w()->close();
        // The start window comes back, the editor stays hidden and no archive file is created.
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!w()->isVisible());
        QVERIFY(!frmTermario->isVisible());
        QVERIFY(dataFolderFiles().isEmpty());
    }

    // The topic of the register: its title and eleven paragraphs, the same the editor shows.
    void helpShowsTheRegistersTopic()
    {
        QString title, text;
        // The hook receives each dialog shown while it exists; it copies the help window's title
        // and text, and Rejected becomes that dialog's result.
        ModalHook hook([&](QDialog *window) {
            if (auto *help = qobject_cast<TfrmGuida *>(window)) {
                title = help->lblTitolo->text();
                text = help->txtGuida->toPlainText();
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(w()->imgGuida, Qt::LeftButton);
        // The expected paragraphs come from the topic table under the key "termario", not from
        // fixed text in the test.
        const HelpTopic topic = helpTopic(QStringLiteral("termario"));
        QCOMPARE(title, QStringLiteral("Applicazione Inserimento scadenze."));
        QCOMPARE(topic.paragraphs.size(), 11);
        // Splitting on newlines and skipping empty parts makes blank lines between paragraphs
        // irrelevant to the comparison.
        QCOMPARE(text.split(u'\n', Qt::SkipEmptyParts), topic.paragraphs);
        // Help leaves the prompt open and does not change lblMemory.
        QVERIFY(w()->isVisible());
        QCOMPARE(w()->lblMemory->text(), QStringLiteral("avvio"));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestMenuTermario)
#include "tst_menutermario.moc"
