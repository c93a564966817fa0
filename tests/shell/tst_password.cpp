// The login window, the change-password window and the password file: the real windows driven
// with keys and clicks against a copy of the shipped password file in a temporary data folder.
#include "support/TestSupport.h"

#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/PasswordFile.h"
#include "shell/StartUp.h"
#include "shell/Windows.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests compare these texts character for character with what the windows show, so any change
// to a message in the windows must be made here as well, accents and spaces included.
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// The shipped value, as the installation writes it: "BENVENUTOUTILE" scrambled.
const QByteArray kDefaultValue = "1F0C3602D8B03EF18A8806C71381";

// A password file as a Windows editor might leave it: comments, another section before and
// after, CR LF line ends, Windows-1252 bytes (0xE8 'è', 0x80 '€'), blanks around the key.
QByteArray busyFile(const QByteArray &value)
{
    // The adjacent literals join at compile time, so the value ends up between two fixed byte
    // runs; the lower-case "[accesso]" and "valore", the blanks around them and "Valore=" in
    // another section test case-blind matching and show that a rewrite changes only the value.
    return "; Impostazioni di Termario \xE8 \x80\r\n"
           "[Generale]\r\nValore=non toccare\r\n\r\n"
           "[accesso]\r\n; la password cifrata\r\n  valore = " + value + "  \r\n\r\n"
           "[Altro]\r\nNota=caff\xE8\r\n";
}

// True only when `window` is shown and every other top-level widget is hidden; given nullptr it is
// true when no top-level widget is visible.
bool onlyVisible(QWidget *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() != (w == window))
            return false;
    }
    return true;
}

}  // namespace

// init() gives each test a new data folder holding a copy of the shipped password file and a new
// set of windows, and cleanup() removes them again, so no test sees another's file or typed text.
class TestPassword : public QObject {
    Q_OBJECT

private:
    // Held through unique_ptr so that init() can make a new folder for each test and cleanup() can
    // remove it once the windows that used it are gone.
    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;

    // The password is kept in this file inside the data folder.
    QString passwordFile() const { return m_folder->file(QStringLiteral("unins000.dll")); }

    void startProgram()
    {
        // The window must be active before a test starts, or the checks on keyboard focus and the
        // typed keys would not reach the login edit.
        createWindows();
        frmPassword->show();
        QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    }

    // Types character by character, also characters outside Latin-1.
    void typeInto(QLineEdit *edit, const QString &text)
    {
        // Clearing first makes the typed text replace what the edit held instead of adding to it.
        edit->clear();
        // Each character is sent as text with Qt::Key_unknown, so characters that have no Qt key
        // code, such as ÿ or è, still reach the edit.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void login(const QString &text)
    {
        typeInto(frmPassword->txtPassword, text);
        QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    }

    bool atHome() const { return frmAvvio->isVisible() && !frmPassword->isVisible(); }

    // Logs in with `text` on fresh windows and reports whether the home menu came up.
    bool loginWorks(const QString &text)
    {
        // Recreating every window drops anything kept in memory, so only the password file carries
        // the password from one run to the next.
        destroyWindows();
        createWindows();
        frmPassword->show();
        login(text);
        return atHome();
    }

    void openChangeWindow()
    {
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        // The change window takes the place of the login window instead of opening over it.
        QVERIFY(onlyVisible(frmCambiaPassword));
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    }

    void change(const QString &oldPassword, const QString &newPassword, const QString &confirmation)
    {
        typeInto(frmCambiaPassword->txtPasswordOld, oldPassword);
        typeInto(frmCambiaPassword->txtPasswordNew, newPassword);
        typeInto(frmCambiaPassword->txtConferma, confirmation);
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    }

    // This is the stored scrambled value, not the password; the tests pass it through
    // TCrypt::Desencripta to read the password.
    QString storedValue() const { return PasswordFile::readValue(passwordFile()); }

private slots:
    // The process settings of the program: a write past the file-size limit fails, no signal.
    void initTestCase() { StartUp::prepare(*qApp); }

    void init()
    {
        // The folder must exist before the shipped file is copied into it, and the recorder before
        // the windows, so that messages from the first window are caught.
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        QVERIFY(QFile::copy(QFINDTESTDATA("../../resources/data/unins000.dll"), passwordFile()));
        startProgram();
    }

    void cleanup()
    {
        // Teardown runs in reverse order: the windows go before the recorder and the folder they
        // use.
        destroyWindows();
        m_messages.reset();
        m_folder.reset();
    }

    // ---- the shipped file and the login window ----

    void shippedFileHoldsTheDefaultPasswordInCapitals()
    {
        // The exact bytes, CR LF line ends included, as the installation writes them.
        QCOMPARE(readFileBytes(passwordFile()), "[Accesso]\r\nValore=" + kDefaultValue + "\r\n");
        // The stored password is in capitals, yet the login rows below accept any mix of case and
        // blanks around it.
        QCOMPARE(TCrypt::Desencripta(storedValue()), QStringLiteral("BENVENUTOUTILE"));
    }

    void loginWindowAtStart()
    {
        QVERIFY(onlyVisible(frmPassword));
        QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Termario Pro 3.0 - Accesso"));
        QCOMPARE(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        // OK stays disabled while the edit is empty, and the focus frame effPassword shows because
        // the edit holds the focus.
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        QVERIFY(frmPassword->findChild<QFrame *>(QStringLiteral("effPassword"))->isVisible());
        QCOMPARE(frmPassword->lblRigo04->text(),
                 QStringLiteral("usare la password \"benvenutoutile\" (senza le virgolette)."));
        QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(frmPassword->txtPassword);
        // The edit's accessible name comes from the caption label lblRigo05.
        QCOMPARE(edit->text(QAccessible::Name), frmPassword->lblRigo05->text());
    }

    void defaultPasswordOpensTheHomeMenu_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("small letters, OK") << QStringLiteral("benvenutoutile") << false;
        QTest::newRow("capitals, Return") << QStringLiteral("BENVENUTOUTILE") << true;
        QTest::newRow("mixed, OK") << QStringLiteral("BenVenutoUtile") << false;
        QTest::newRow("blanks around, Return") << QStringLiteral("   benvenutoUTILE  ") << true;
    }

    void defaultPasswordOpensTheHomeMenu()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        // The bytes are kept to show that a successful login leaves the file untouched.
        const QByteArray before = readFileBytes(passwordFile());
        typeInto(frmPassword->txtPassword, typed);
        QVERIFY(frmPassword->cmdOK->isEnabled());
        if (byReturn)
            QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        else
            QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
        // A successful login shows no message, only the home menu.
        QVERIFY(m_messages->messages.isEmpty());
        QVERIFY(onlyVisible(frmAvvio));
        QCOMPARE(readFileBytes(passwordFile()), before);  // the login never writes
    }

    void blankPasswordCannotBeSubmitted()
    {
        QLineEdit *edit = frmPassword->txtPassword;
        // Blanks alone count as empty: OK stays disabled, and Return neither submits nor warns.
        typeInto(edit, QStringLiteral("   "));
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(m_messages->messages.isEmpty());
        QVERIFY(onlyVisible(frmPassword));
        // A single real character enables OK and deleting it disables OK again, so the button
        // follows every change to the text.
        QTest::keyClick(edit, Qt::Key_X);
        QVERIFY(frmPassword->cmdOK->isEnabled());
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!frmPassword->cmdOK->isEnabled());
    }

    void wrongPasswordIsRefusedAndMayBeRetried()
    {
        // "benvenuto utile" is refused because only blanks at the ends are trimmed, never blanks
        // inside the password.
        for (const QString &wrong : {QStringLiteral("sbagliata"), QStringLiteral("benvenuto utile")}) {
            m_messages->clear();
            typeInto(frmPassword->txtPassword, wrong);
            QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
            QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Warning, kWrongPassword}}));
            // After a refusal the edit is emptied, OK is disabled and the focus goes back to the
            // edit, ready for another try.
            QVERIFY(frmPassword->txtPassword->text().isEmpty());
            QVERIFY(!frmPassword->cmdOK->isEnabled());
            QCOMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
            QVERIFY(onlyVisible(frmPassword));
        }
        login(QStringLiteral("benvenutoutile"));
        QVERIFY(atHome());
    }

    void missingFileRefusesEveryPasswordAndIsNeverCreated()
    {
        // With no file, the login treats the password as wrong instead of reporting a read error.
        QVERIFY(QFile::remove(passwordFile()));
        login(QStringLiteral("benvenutoutile"));
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Warning, kWrongPassword}}));
        QVERIFY(!atHome());
        openChangeWindow();
        m_messages->clear();
        change(QStringLiteral("benvenutoutile"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kOldWrong}}));
        // Even after the refused change there is still no file: neither the login nor the change
        // window creates one.
        QVERIFY(!QFileInfo::exists(passwordFile()));
    }

    void unreadableFileGivesTheReadError_data()
    {
        QTest::addColumn<QString>("kind");  // what lies at the password file's path
        QTest::addColumn<QByteArray>("content");
        // A folder at the file's path cannot be read as a file, so it gives the read error.
        QTest::newRow("a folder in its place") << "folder" << QByteArray();
        // Nobody writes into the pipe: reading it would wait for ever.
        QTest::newRow("a named pipe in its place") << "pipe" << QByteArray();
        QTest::newRow("value not hexadecimal") << "file" << QByteArray("[Accesso]\r\nValore=1F0CZZ\r\n");
        // 512 characters is above the 510 that the longest keepable password of 255 characters
        // fills.
        QTest::newRow("more than 510 digits")
            << "file" << "[Accesso]\r\nValore=" + QByteArray(512, 'A') + "\r\n";
        // Refused by its size before it is read: a damaged file of any size costs no memory.
        QTest::newRow("20 MB file") << "large" << "[Accesso]\r\nValore=" + kDefaultValue + "\r\n";
    }

    void unreadableFileGivesTheReadError()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFile::remove(passwordFile());
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(passwordFile()));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(passwordFile()).constData(), 0600), 0);
        else
            writeFileBytes(passwordFile(), content);
        // resize() grows the file to 20 MB without writing the bytes, so the row checks the size
        // limit without filling the disk.
        if (kind == QLatin1String("large"))
            QVERIFY(QFile::resize(passwordFile(), 20 * 1024 * 1024));  // sparse: written at once
        login(QStringLiteral("benvenutoutile"));
        // A read error is a notice, not a warning, and it leaves the typed password in place,
        // unlike the wrong-password case that empties the edit.
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kReadError}}));
        QVERIFY(onlyVisible(frmPassword));
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("benvenutoutile"));

        openChangeWindow();
        m_messages->clear();
        change(QStringLiteral("benvenutoutile"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        // The change window shows its own error text and stays open.
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kChangeError}}));
        QVERIFY(frmCambiaPassword->isVisible());
    }

    void fileSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("readable");
        // The limit is exactly 1 MB: a file of 1048576 bytes is read, and a file of one byte more
        // is refused.
        QTest::newRow("1 MB") << qint64(1024 * 1024) << true;
        QTest::newRow("1 MB and 1 byte") << qint64(1024 * 1024 + 1) << false;
    }

    void fileSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, readable);
        // The value is followed by a comment line starting with ';', so padding changes only the
        // size: the fixed part is 9 + 2 + 7 + 28 + 3 = 49 bytes, and the 1 MB row adds 1048527 'x'
        // bytes.
        QByteArray content = "[Accesso]\r\nValore=" + kDefaultValue + "\r\n;";
        content += QByteArray(size - content.size(), 'x');
        writeFileBytes(passwordFile(), content);
        if (readable)
            QCOMPARE(storedValue(), QString::fromLatin1(kDefaultValue));
        else
            QVERIFY_THROWS_EXCEPTION(PasswordFileError, storedValue());
    }

    // Minimising and restoring a window is no new showing: what was typed and where the focus
    // was stay as they were.
    void restoringAMinimisedWindowKeepsWhatWasTyped()
    {
        typeInto(frmPassword->txtPassword, QStringLiteral("segreta"));
        frmPassword->cmdEsci->setFocus();
        // The window is minimised and then restored, so the following checks show that a restore
        // keeps both the text and the focus.
        frmPassword->showMinimized();
        frmPassword->showNormal();
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("segreta"));
        QCOMPARE(frmPassword->focusWidget(), frmPassword->cmdEsci);

        openChangeWindow();
        TfrmCambiaPassword *w = frmCambiaPassword;
        typeInto(w->txtPasswordOld, QStringLiteral("vecchia"));
        typeInto(w->txtPasswordNew, QStringLiteral("nuova"));
        typeInto(w->txtConferma, QStringLiteral("nuova"));
        w->txtConferma->setFocus();
        w->showMinimized();
        w->showNormal();
        QCOMPARE(w->txtPasswordOld->text(), QStringLiteral("vecchia"));
        QCOMPARE(w->txtPasswordNew->text(), QStringLiteral("nuova"));
        QCOMPARE(w->txtConferma->text(), QStringLiteral("nuova"));
        // All three edits hold text, so OK must be enabled again after the restore.
        QVERIFY(w->cmdOK->isEnabled());
        QCOMPARE(w->focusWidget(), w->txtConferma);
    }

    // ---- the change-password window ----

    void changeWindowOpensEmptyAndClosesBackToLogin()
    {
        // The text typed here must be gone when the change window is closed and the login returns.
        typeInto(frmPassword->txtPassword, QStringLiteral("qualcosa"));
        openChangeWindow();
        QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
        const QList<std::pair<QLineEdit *, QString>> edits{
            {frmCambiaPassword->txtPasswordOld, QStringLiteral("Vecchia PW:")},
            {frmCambiaPassword->txtPasswordNew, QStringLiteral("Nuova PW:")},
            {frmCambiaPassword->txtConferma, QStringLiteral("Conferma nuova PW:")}};
        for (const auto &[edit, caption] : edits) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            // Each edit is masked, and its accessible name is the caption beside it.
            QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name), caption);
        }
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        // The focus starts on the old-password edit.
        QCOMPARE(QApplication::focusWidget(), frmCambiaPassword->txtPasswordOld);

        typeInto(frmCambiaPassword->txtPasswordOld, QStringLiteral("benvenutoutile"));
        const QByteArray before = readFileBytes(passwordFile());
        // Esci discards the change: the file stays byte for byte the same and no message is shown.
        QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
        QVERIFY(onlyVisible(frmPassword));
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        // QTRY_COMPARE waits, because the focus reaches the login edit only once the event loop
        // has handled the window switch.
        QTRY_COMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        QCOMPARE(readFileBytes(passwordFile()), before);
        QVERIFY(m_messages->messages.isEmpty());

        // The old password typed before Esci is not kept: the change window always reopens empty.
        openChangeWindow();  // opens empty again
        QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
    }

    void okNeedsAllThreeEdits()
    {
        openChangeWindow();
        TfrmCambiaPassword *w = frmCambiaPassword;
        typeInto(w->txtPasswordOld, QStringLiteral("a"));
        typeInto(w->txtPasswordNew, QStringLiteral("b"));
        QVERIFY(!w->cmdOK->isEnabled());
        // Blanks in the confirmation do not count as text, so OK stays disabled until the letter
        // on the next line.
        typeInto(w->txtConferma, QStringLiteral("  "));
        QVERIFY(!w->cmdOK->isEnabled());
        QTest::keyClick(w->txtConferma, Qt::Key_B);
        QVERIFY(w->cmdOK->isEnabled());
        // Clearing the edit from code also updates OK, so the button follows text changes and not
        // only key presses.
        w->txtPasswordOld->clear();
        QVERIFY(!w->cmdOK->isEnabled());
    }

    void returnWalksTheEditsAndNeverConfirms()
    {
        openChangeWindow();
        TfrmCambiaPassword *w = frmCambiaPassword;
        typeInto(w->txtPasswordOld, QStringLiteral("benvenutoutile"));
        typeInto(w->txtPasswordNew, QStringLiteral("nuova"));
        typeInto(w->txtConferma, QStringLiteral("nuova"));
        const QByteArray before = readFileBytes(passwordFile());
        // Return moves the focus to the next edit, the focus frame follows it, and from the
        // confirmation it wraps back to the old password; no press of Return submits or writes
        // anything.
        QTest::keyClick(w->txtPasswordOld, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtPasswordNew);
        QTest::keyClick(w->txtPasswordNew, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtConferma);
        QVERIFY(w->findChild<QFrame *>(QStringLiteral("effConferma"))->isVisible());
        QVERIFY(!w->findChild<QFrame *>(QStringLiteral("effPasswordNew"))->isVisible());
        QTest::keyClick(w->txtConferma, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtPasswordOld);
        QVERIFY(m_messages->messages.isEmpty());
        QVERIFY(w->isVisible());
        QCOMPARE(readFileBytes(passwordFile()), before);
    }

    void refusedChangesWriteNothing_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("newEditsEmptied");
        const QString notKeepable = QStringLiteral(
            "Attenzione: la nuova password può contenere al massimo 255 caratteri, scelti tra "
            "lettere, anche accentate, cifre e simboli comuni (non il simbolo dell'euro). "
            "E' necessario reinserire entrambi i valori.");
        // 256 characters is one more than the longest password that can be kept.
        const QString tooLong(256, u'k');
        QTest::newRow("wrong old password") << QStringLiteral("benvenuto") << QStringLiteral("nuova")
                                            << QStringLiteral("nuova") << kOldWrong << false;
        // The old password is accepted in any case, but the new password and its confirmation must
        // match exactly, so "Nuova" against "nuova" is refused.
        QTest::newRow("confirmation differs only in case")
            << QStringLiteral("BENVENUTOutile") << QStringLiteral("Nuova")
            << QStringLiteral("nuova") << kNotConfirmed << true;
        QTest::newRow("256 characters") << QStringLiteral("benvenutoutile") << tooLong << tooLong
                                        << notKeepable << true;
        // Trimming comes before both the confirmation check and the length check: the blanks are
        // dropped, the two values match, and 256 characters remain, which is still too many.
        QTest::newRow("256 characters once trimmed and upper-cased")
            << QStringLiteral("benvenutoutile") << u' ' + tooLong + u' ' << tooLong << notKeepable << true;
        QTest::newRow("euro sign") << QStringLiteral("benvenutoutile") << QStringLiteral("costo€")
                                   << QStringLiteral("costo€") << notKeepable << true;
    }

    void refusedChangesWriteNothing()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, notice);
        QFETCH(bool, newEditsEmptied);
        openChangeWindow();
        const QByteArray before = readFileBytes(passwordFile());
        change(oldPassword, newPassword, confirmation);
        TfrmCambiaPassword *w = frmCambiaPassword;
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, notice}}));
        QCOMPARE(readFileBytes(passwordFile()), before);
        QVERIFY(w->isVisible());
        // When the old password is wrong, only the old edit is emptied and gets the focus; for the
        // other refusals, the new password and its confirmation are emptied and the new edit gets
        // the focus.
        QCOMPARE(w->txtPasswordOld->text().isEmpty(), !newEditsEmptied);
        QCOMPARE(w->txtPasswordNew->text().isEmpty(), newEditsEmptied);
        QCOMPARE(w->txtConferma->text().isEmpty(), newEditsEmptied);
        QCOMPARE(QApplication::focusWidget(), newEditsEmptied ? w->txtPasswordNew : w->txtPasswordOld);
        // At least one edit is empty after every refusal, so OK is disabled.
        QVERIFY(!w->cmdOK->isEnabled());
    }

    void successfulChangeReplacesThePassword()
    {
        openChangeWindow();
        // The blanks at the ends are trimmed and the new password is stored in capitals; the blank
        // inside it is kept.
        change(QStringLiteral(" benvenutoutile "), QStringLiteral("  Parola Nuova "),
               QStringLiteral("Parola Nuova"));
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kChanged}}));
        // Change windows and file meet here: the stored value reads back as the trimmed,
        // upper-cased text.
        QCOMPARE(TCrypt::Desencripta(storedValue()), QStringLiteral("PAROLA NUOVA"));
        QVERIFY(onlyVisible(frmPassword));
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(frmPassword->lblMemory->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), frmPassword->txtPassword);

        m_messages->clear();
        login(QStringLiteral("benvenutoutile"));
        QCOMPARE(m_messages->lastText(), kWrongPassword);
        login(QStringLiteral("parola nuova"));
        QVERIFY(atHome());
        // loginWorks() builds new windows, so this shows that the new password is read back from
        // the file.
        QVERIFY(loginWorks(QStringLiteral("PAROLA nuova")));  // also on a new run
        QVERIFY(!loginWorks(QStringLiteral("benvenutoutile")));
    }

    void longestKeepablePasswordWorks()
    {
        // 255 characters, the most a password may have; the last is U+00FF, the highest Latin-1
        // code.
        const QString longest = QString(254, u'z') + QChar(0xFF);  // 255 characters, ÿ the last
        openChangeWindow();
        change(QStringLiteral("benvenutoutile"), longest, longest);
        QCOMPARE(m_messages->lastText(), kChanged);
        // The stored value takes two characters for each password character: 255 × 2 = 510.
        QCOMPARE(storedValue().size(), 510);
        login(longest);
        QVERIFY(atHome());
    }

    void accentedLettersKeepTheirCase()
    {
        openChangeWindow();
        change(QStringLiteral("benvenutoutile"), QStringLiteral("caffè"), QStringLiteral("caffè"));
        QCOMPARE(m_messages->lastText(), kChanged);
        // Only the plain letters are upper-cased, and è stays lower case; so "CAFFÈ" does not
        // match, while "Caffè", upper-cased to "CAFFè", opens the home menu.
        QCOMPARE(TCrypt::Desencripta(storedValue()), QStringLiteral("CAFFè"));
        login(QStringLiteral("CAFFÈ"));
        QCOMPARE(m_messages->lastText(), kWrongPassword);
        login(QStringLiteral("Caffè"));
        QVERIFY(atHome());
    }

    void changeKeepsEveryOtherByteOfTheFile()
    {
        writeFileBytes(passwordFile(), busyFile(kDefaultValue));
        openChangeWindow();
        change(QStringLiteral("benvenutoutile"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(m_messages->lastText(), kChanged);
        // The expected value is the scrambled upper-cased password, the same as the change window
        // stores.
        const QByteArray newValue = TCrypt::Encripta(QStringLiteral("NUOVA")).toLatin1();
        // Only the value bytes differ: comments, the other sections, CR LF, the Windows-1252 bytes
        // and the blanks around the key come out as they went in.
        QCOMPARE(readFileBytes(passwordFile()), busyFile(newValue));
        QVERIFY(loginWorks(QStringLiteral("nuova")));
    }

    // When root changes the password of a file that belongs to a user, the user keeps the file
    // and can still log in; its permissions stay as they were for anyone.
    void changeKeepsOwnerGroupAndPermissions()
    {
        const QByteArray path = QFile::encodeName(passwordFile());
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(path.constData(), 12345, 23456), 0);
        // Mode 0604 is unlikely to be the default for a new file, so a rewrite that did not carry
        // the old mode over would show here.
        QCOMPARE(::chmod(path.constData(), 0604), 0);
        openChangeWindow();
        change(QStringLiteral("benvenutoutile"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kChanged}}));
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        QCOMPARE(info.st_mode & 07777, mode_t(0604));
        QCOMPARE(TCrypt::Desencripta(storedValue()), QStringLiteral("NUOVA"));
        if (!root)
            QSKIP("only root can give a file to another user; the permissions were kept");
        QCOMPARE(info.st_uid, uid_t(12345));
        QCOMPARE(info.st_gid, gid_t(23456));
    }

    void failedWriteKeepsTheOldFileWhole()
    {
        const QByteArray before = readFileBytes(passwordFile());
        openChangeWindow();
        {
            // The limit holds only inside these braces, so the write made by the change fails,
            // while the reads in the checks after the braces do not.
            const FileSizeLimit tiny(8);
            change(QStringLiteral("benvenutoutile"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        }
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Notice, kChangeError}}));
        // A failed write leaves the old file whole.
        QCOMPARE(readFileBytes(passwordFile()), before);
        // After the failed write the folder still holds only the password file: no other file is
        // left beside it.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"unins000.dll"});
        QVERIFY(frmCambiaPassword->isVisible());
        // The change window stays open and keeps the typed new password, so the user can try
        // again.
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    }

    // ---- the INI reader and writer on their own ----

    void iniValueIsFoundAsIniReadersDo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // busyFile() writes "[accesso]" and "valore" in small letters with blanks around the key,
        // and they are still found.
        QTest::newRow("names in any case, blanks") << busyFile("ABCD") << QStringLiteral("ABCD");
        QTest::newRow("LF only, no final break") << QByteArray("[ACCESSO]\nVALORE=12") << QStringLiteral("12");
        // A key is found only inside its own section: here "Valore" belongs to [Altro], and
        // [Accesso] is empty.
        QTest::newRow("key of another section") << QByteArray("[Altro]\r\nValore=12\r\n[Accesso]\r\n") << QString();
        QTest::newRow("commented key") << QByteArray("[Accesso]\r\n;Valore=12\r\n") << QString();
        // When the key appears twice, the first one in the section gives the value.
        QTest::newRow("first key wins") << QByteArray("[Accesso]\r\nValore=1\r\nValore=2\r\n") << QStringLiteral("1");
        // The key name is compared byte for byte apart from case, so "Valorè" is another key.
        QTest::newRow("accented key name is another key")
            << QByteArray("[Accesso]\r\nValorè=12\r\n") << QString();
        QTest::newRow("empty file") << QByteArray() << QString();
        // A UTF-8 byte-order mark at the start is skipped and does not hide the first section.
        QTest::newRow("byte-order mark before the section")
            << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=12\r\n") << QStringLiteral("12");
    }

    void iniValueIsFoundAsIniReadersDo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QCOMPARE(Ini::value(content, QStringLiteral("Accesso"), QStringLiteral("Valore")), expected);
    }

    void iniValueIsAddedWhenMissing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        // With no line break in the content to copy, the added lines end in CR LF.
        QTest::newRow("empty file") << QByteArray() << QByteArray("[Accesso]\r\nValore=AB\r\n");
        // The content's own line end, LF here, is used for the added lines, and a break is first
        // added after the last line.
        QTest::newRow("other section, LF, no final break")
            << QByteArray("[Altro]\nx=1") << QByteArray("[Altro]\nx=1\n[Accesso]\nValore=AB\n");
        // The key goes after the section's last key line and before the blank line that ends the
        // section.
        QTest::newRow("key missing in its section, blank line kept")
            << QByteArray("[Accesso]\r\nAltro=1\r\n\r\n[Dopo]\r\n")
            << QByteArray("[Accesso]\r\nAltro=1\r\nValore=AB\r\n\r\n[Dopo]\r\n");
        QTest::newRow("section is the last line") << QByteArray("[Accesso]")
                                                  << QByteArray("[Accesso]\r\nValore=AB\r\n");
        // An existing empty value is filled in place, so no second key line is added.
        QTest::newRow("empty value filled") << QByteArray("[Accesso]\r\nValore=\r\n")
                                            << QByteArray("[Accesso]\r\nValore=AB\r\n");
        QTest::newRow("byte-order mark kept before the section")
            << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=12\r\n")
            << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=AB\r\n");
        // A file holding only a byte-order mark keeps the mark in front of the added section.
        QTest::newRow("only a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF[Accesso]\r\nValore=AB\r\n");
    }

    void iniValueIsAddedWhenMissing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        QCOMPARE(Ini::withValue(content, QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                QStringLiteral("AB")),
                 expected);
    }

    void writingNeverCreatesTheFile()
    {
        QFile::remove(passwordFile());
        // writeValue refuses to write when the file is missing and throws PasswordFileError.
        QVERIFY_THROWS_EXCEPTION(PasswordFileError,
                                 PasswordFile::writeValue(passwordFile(), QStringLiteral("AB")));
        QVERIFY(!QFileInfo::exists(passwordFile()));
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file and not in a
// header.
QTEST_MAIN(TestPassword)
#include "tst_password.moc"
