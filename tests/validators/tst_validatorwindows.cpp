// The four identifier-check windows driven as a user drives them: prefilled or typed entries,
// the Controlla button and the keyboard, the messages shown and whether the window closes.
#include "support/TestSupport.h"
#include "shell/Avvio.h"
#include "shell/Windows.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The message texts are compared whole with what the windows show. One changed character fails
// controlla, and that includes the \r\n\r\n that separates the two parts of the VAT and card
// messages.
const QString kCodFiscLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCodFiscValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

const QString kPivaLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kPivaWrong =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                   "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// Builds the VALID VAT message: a fixed first sentence, a blank line, then a sentence about the
// issuing office. That sentence differs for a known office (pivaOffice) and for an unknown office
// code (the "office without a name" row).
QString pivaValid(const QString &officeSentence)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n") + officeSentence;
}
// Builds the sentence for a known office, with the name inserted as written. For example, "Monza
// (Milano 2)" gives "...del Comune di Monza (Milano 2)." after the VALID sentence.
QString pivaOffice(const QString &office)
{
    return pivaValid(QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office + u'.');
}

const QString kCartaEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
// The valid-card message repeats the entry. The rows pass it with inner blanks and dashes kept but
// the outer blanks removed, so "  4111111111111111 " expects "4111111111111111".
QString cartaValid(const QString &entry, const QString &type)
{
    return QStringLiteral("Il numero di carta di credito ") + entry
           + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type + u'.';
}

const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// Picks one of the four windows. The data tables carry it as a column, which is why it is declared
// as a metatype below.
enum class Kind { CodFisc, PartitaIva, Carta, Iban };

// Creates the window of the given kind with owner as its parent widget. The switch covers all four
// enumerators, so the trailing nullptr is reached only for a value outside them.
std::unique_ptr<ValidatorWindow> makeWindow(Kind kind, QWidget *owner)
{
    switch (kind) {
    case Kind::CodFisc: return std::make_unique<TfrmCodFisc>(owner);
    case Kind::PartitaIva: return std::make_unique<TfrmPartitaIva>(owner);
    case Kind::Carta: return std::make_unique<TfrmCarta>(owner);
    case Kind::Iban: return std::make_unique<TfrmIban>(owner);
    }
    return nullptr;
}

// These are the object names that findChild uses to locate each window's entry. OpenWindow
// dereferences the result without a check, so these names must match the windows' edits.
QString editName(Kind kind)
{
    switch (kind) {
    case Kind::CodFisc: return QStringLiteral("txtCodFisc");
    case Kind::PartitaIva: return QStringLiteral("txtPartitaIva");
    case Kind::Carta: return QStringLiteral("txtNumero");
    case Kind::Iban: return QStringLiteral("txtIban");
    }
    return {};
}

// A window as its opener uses it: created with an owner, shown, its edit prefilled.
struct OpenWindow {
    // Members initialise in declaration order, so window exists before findChild searches it. The
    // window is shown first and then filled, as an opener does. The default empty text leaves the
    // edit empty.
    OpenWindow(Kind kind, QWidget *owner, const QString &text = {})
        : window(makeWindow(kind, owner)), edit(window->findChild<QLineEdit *>(editName(kind)))
    {
        window->show();
        edit->setText(text);
    }
    // A real mouse click, so the check runs through the button exactly as it does for a user.
    void clickControlla() { QTest::mouseClick(window->btnControlla, Qt::LeftButton); }

    // Owned here, so each row's window is destroyed when its OpenWindow goes out of scope at the
    // end of the test function.
    std::unique_ptr<ValidatorWindow> window;
    // Points to a child of window and is valid only while window lives.
    QLineEdit *edit;
};

}  // namespace

// Both enums are used as QTest columns and fetched with QFETCH, which requires them to be
// registered metatypes.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(MsgKind)

class TestValidatorWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, and cleanupTestCase runs once after the last. Every test
    // passes frmAvvio as the owner of its window.
    void initTestCase() { createWindows(); }
    void cleanupTestCase() { destroyWindows(); }

    // Each slot with a _data companion runs once per row that the companion adds.
    void controlla_data();
    void controlla();
    void aValidNumberOfAnUnnamedTypeClosesWithoutMessage_data();
    void aValidNumberOfAnUnnamedTypeClosesWithoutMessage();
    void chiudiClosesWithoutChecking_data();
    void chiudiClosesWithoutChecking();
    void returnMovesToControllaAndReturnAgainChecks_data();
    void returnMovesToControllaAndReturnAgainChecks();
    void typing_data();
    void typing();
    void keyReleaseTidiesAPrefilledEntry_data();
    void keyReleaseTidiesAPrefilledEntry();
    void aLongerPrefilledTextCanOnlyShrink();
    void pastingStopsAtTheLimit();
    void pastedTextHoldsToTheEntrysCharacters_data();
    void pastedTextHoldsToTheEntrysCharacters();
    void restoringTheWindowLeavesTheFocusWhereItWas();
    void windowFrame_data();
    void windowFrame();
};

// ---- Controlla ------------------------------------------------------------------------------

void TestValidatorWindows::controlla_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<MsgKind>("box");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
    // staysOpen defaults to false. Only the rows that end in a length or empty-entry warning pass
    // true; they expect the window to stay open with the focus back in the edit.
    const auto row = [](const char *name, Kind kind, const QString &entry, MsgKind box,
                        const QString &message, bool staysOpen = false) {
        QTest::newRow(name) << kind << entry << box << message << staysOpen;
    };
    const MsgKind info = MsgKind::Information;
    const MsgKind warn = MsgKind::Warning;

    row("CF fifteen A's and I", Kind::CodFisc, "AAAAAAAAAAAAAAAI", info, kCodFiscValid);
    row("CF fifteen A's and J", Kind::CodFisc, "AAAAAAAAAAAAAAAJ", warn, kCodFiscWrong);
    row("CF invented person", Kind::CodFisc, "BNCGLI92M55F205O", info, kCodFiscValid);
    // A lower-case entry is accepted, and a lower-case entry with a wrong last character still
    // fails, so the check does not depend on case.
    row("CF lower case", Kind::CodFisc, "bncgli92m55f205o", info, kCodFiscValid);
    row("CF lower case, wrong", Kind::CodFisc, "bncgli92m55f205p", warn, kCodFiscWrong);
    // A blank or accented letter inside a 16-character entry gives ERRATO, not the length message.
    // Row 151 shows that a leading blank is counted, not trimmed, before the length is checked.
    row("CF blank inside", Kind::CodFisc, "BNCGLI92 55F205O", warn, kCodFiscWrong);
    row("CF accented letter", Kind::CodFisc, QString::fromUtf8("BNCGLÌ92M55F205O"), warn, kCodFiscWrong);
    row("CF leading blank counts", Kind::CodFisc, " NCGLI92M55F205O", warn, kCodFiscWrong);
    row("CF 15 characters", Kind::CodFisc, "AAAAAAAAAAAAAAA", warn, kCodFiscLength, true);
    row("CF empty", Kind::CodFisc, "", warn, kCodFiscLength, true);
    // Seventeen characters give the length warning: the entry is not cut to sixteen before
    // checking.
    row("CF 17 characters, not cut", Kind::CodFisc, "AAAAAAAAAAAAAAAIA", warn, kCodFiscLength, true);

    // The office is read from the three digits after the first seven. For example, 13579131205
    // gives 120 (Bologna 2), and 02468020009 gives 000, which the message quotes as unknown.
    row("VAT Torino", Kind::PartitaIva, "00000000018", info, pivaOffice("Torino"));
    row("VAT Monza", Kind::PartitaIva, "12345670967", info, pivaOffice("Monza (Milano 2)"));
    row("VAT Forli", Kind::PartitaIva, "12345670405", info, pivaOffice(QString::fromUtf8("Forlì")));
    row("VAT office 120", Kind::PartitaIva, "13579131205", info, pivaOffice("Bologna 2"));
    row("VAT office without a name", Kind::PartitaIva, "02468020009", info,
        pivaValid("Il codice dell'Ufficio IVA che lo ha rilasciato (000) non corrisponde a nessun "
                  "ufficio conosciuto."));
    // Changing only the last digit, from 8 to 5, turns a valid number into ERRATO. A letter or a
    // leading blank in an 11-character entry also gives ERRATO, not the length warning.
    row("VAT wrong check digit", Kind::PartitaIva, "00000000015", warn, kPivaWrong);
    row("VAT 11 characters not digits", Kind::PartitaIva, "0000000001A", warn, kPivaWrong);
    row("VAT leading blank counts", Kind::PartitaIva, " 0000000018", warn, kPivaWrong);
    // Any length other than 11 gets the length warning and leaves the window open, including 16
    // digits and the empty entry.
    row("VAT 10 digits", Kind::PartitaIva, "0000000001", warn, kPivaLength, true);
    row("VAT 16 digits, not cut", Kind::PartitaIva, "0000000001800000", warn, kPivaLength, true);
    row("VAT empty", Kind::PartitaIva, "", warn, kPivaLength, true);

    // One row per prefix that the window names: 4, 5, 2221, 6011, 34, 37, 30, 36, 38, 31, 33 and
    // 35.
    row("card Visa", Kind::Carta, "4111111111111111", info, cartaValid("4111111111111111", "Visa"));
    row("card MasterCard 5", Kind::Carta, "5555555555554444", info,
        cartaValid("5555555555554444", "MasterCard"));
    row("card MasterCard 2-series", Kind::Carta, "2221000000000009", info,
        cartaValid("2221000000000009", "MasterCard"));
    row("card Discover", Kind::Carta, "6011111111111117", info,
        cartaValid("6011111111111117", "Discover"));
    row("card American Express 34", Kind::Carta, "340000000000009", info,
        cartaValid("340000000000009", "American Express"));
    row("card American Express 37", Kind::Carta, "378282246310005", info,
        cartaValid("378282246310005", "American Express"));
    row("card Diner's 30", Kind::Carta, "30569309025904", info,
        cartaValid("30569309025904", "Diner's Club / Carte Blanche"));
    row("card Diner's 36", Kind::Carta, "36227206271667", info,
        cartaValid("36227206271667", "Diner's Club / Carte Blanche"));
    row("card Diner's 38", Kind::Carta, "38520000023237", info,
        cartaValid("38520000023237", "Diner's Club / Carte Blanche"));
    row("card JCB 31", Kind::Carta, "3100000000000003", info, cartaValid("3100000000000003", "JCB"));
    row("card JCB 33", Kind::Carta, "3300000000000001", info, cartaValid("3300000000000001", "JCB"));
    row("card JCB 35", Kind::Carta, "3530111333300000", info, cartaValid("3530111333300000", "JCB"));
    // Blanks and dashes inside the number are accepted and echoed in the message. Only the outer
    // blanks are removed, as rows 192 and 194 show.
    row("card with blanks and dashes", Kind::Carta, "4111 1111-1111 1111", info,
        cartaValid("4111 1111-1111 1111", "Visa"));
    row("card between blanks", Kind::Carta, "  4111111111111111 ", info,
        cartaValid("4111111111111111", "Visa"));
    row("card type from the trimmed text", Kind::Carta, " 378282246310005", info,
        cartaValid("378282246310005", "American Express"));
    // A 21-character entry is checked whole and echoed whole in the message.
    row("card digit after the 20th character", Kind::Carta, "4111 1111 1111 1111 2", info,
        cartaValid("4111 1111 1111 1111 2", "Visa"));
    // A single changed last digit makes the number ERRATO.
    row("card last digit changed", Kind::Carta, "4111111111111112", warn, kCartaWrong);
    // These entries, named as passing the check, start with digits that map to no named type, and
    // they get ERRATO rather than a VALID message with no type.
    row("card valid, first digit 7", Kind::Carta, "7000000000000005", warn, kCartaWrong);
    row("card valid, first digit 8", Kind::Carta, "8000000000000003", warn, kCartaWrong);
    row("card valid, first digit 9", Kind::Carta, "9000000000000001", warn, kCartaWrong);
    row("card valid, first digit 0", Kind::Carta, "0000000000000000", warn, kCartaWrong);
    row("card valid, first digit 1", Kind::Carta, "1000000000000008", warn, kCartaWrong);
    row("card valid, 2 outside the 2-series", Kind::Carta, "2000000000000006", warn, kCartaWrong);
    // Text with no digits gives ERRATO and closes the window. Empty or blank-only text instead
    // gives the "immettere" warning and stays open, so blanks are trimmed before the emptiness
    // test.
    row("card without digits", Kind::Carta, "abc", warn, kCartaWrong);
    row("card empty", Kind::Carta, "", warn, kCartaEmpty, true);
    row("card blanks only", Kind::Carta, "   ", warn, kCartaEmpty, true);

    // Upper and lower case behave alike. In row 212, 30 characters with outer blanks pass, so the
    // entry is trimmed before its length of 27 is checked.
    row("IBAN all zeros and 1", Kind::Iban, "IT56A0000000000000000000001", info, kIbanValid);
    row("IBAN bank account", Kind::Iban, "IT60X0542811101000000123456", info, kIbanValid);
    row("IBAN lower case", Kind::Iban, "it56a0000000000000000000001", info, kIbanValid);
    row("IBAN between blanks", Kind::Iban, "  IT56A0000000000000000000001 ", info, kIbanValid);
    row("IBAN all zeros and 2", Kind::Iban, "IT56A0000000000000000000002", warn, kIbanWrong);
    row("IBAN lower case, wrong", Kind::Iban, "it56a0000000000000000000002", warn, kIbanWrong);
    // A dot, slash or plus inside a 27-character entry gives ERRATO, not the length warning.
    row("IBAN with a dot", Kind::Iban, "IT56A00000000000000000.0001", warn, kIbanWrong);
    row("IBAN with a slash", Kind::Iban, "IT56A0000000000000000/00001", warn, kIbanWrong);
    row("IBAN sign after the country part", Kind::Iban, "IT56+A000000000000000000001", warn, kIbanWrong);
    // The length warning appears for 26 characters and for the 33-character form grouped by fours,
    // so inner blanks count toward the length.
    row("IBAN 26 characters", Kind::Iban, "IT56A000000000000000000001", warn, kIbanLength, true);
    row("IBAN grouped by four is too long", Kind::Iban, "IT60 X054 2811 1010 0000 0123 456", warn,
        kIbanLength, true);
    row("IBAN empty", Kind::Iban, "", warn, kIbanLength, true);
}

// Each row opens a fresh window prefilled with the entry and clicks Controlla once.
void TestValidatorWindows::controlla()
{
    QFETCH(Kind, kind);
    QFETCH(QString, entry);
    QFETCH(MsgKind, box);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);

    MessageRecorder recorder;
    OpenWindow open(kind, frmAvvio, entry);
    open.clickControlla();

    // The whole list is compared, so a second message or a wrong box kind fails the row.
    QCOMPARE(recorder.messages, (QList<RecordedMessage>{{box, message}}));
    QCOMPARE(open.window->isVisible(), staysOpen);
    // After a warning that keeps the window open, the focus must be back in the edit with the text
    // unchanged. After any other outcome, the window must have closed as accepted.
    if (staysOpen) {
        QCOMPARE(open.window->focusWidget(), open.edit);
        QCOMPARE(open.edit->text(), entry);  // left as it was for a correction
    } else {
        QCOMPARE(open.window->result(), int(QDialog::Accepted));
    }
}

// Both entries start with 3 followed by a digit (2 or 9) that none of the named card types uses.
void TestValidatorWindows::aValidNumberOfAnUnnamedTypeClosesWithoutMessage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("32") << "3200000000000002";
    QTest::newRow("39") << "3900000000000005";
}

// For such a number, the window closes and the recorder stays empty: no message of either kind is
// shown.
void TestValidatorWindows::aValidNumberOfAnUnnamedTypeClosesWithoutMessage()
{
    QFETCH(QString, entry);
    MessageRecorder recorder;
    OpenWindow open(Kind::Carta, frmAvvio, entry);
    open.clickControlla();
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY(!open.window->isVisible());
}

// ---- Chiudi and the keyboard ----------------------------------------------------------------

namespace {
// Adds one row per window, for tests whose behaviour is the same in all four.
void addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("fiscal code") << Kind::CodFisc;
    QTest::newRow("VAT number") << Kind::PartitaIva;
    QTest::newRow("card number") << Kind::Carta;
    QTest::newRow("IBAN") << Kind::Iban;
}

// Types each character as a key press and release (also characters without a key of their own).
void typeText(QWidget *edit, const QString &text)
{
    for (const QChar c : text) {
        // Qt key codes for Latin letters, digits and ASCII punctuation equal the code point of the
        // upper-case character, so 'm' sends Key_M. The text argument still carries 'm', with its
        // case kept.
        const auto key = Qt::Key(QChar(c).toUpper().unicode());
        // Click sends a press followed by a release. The release is what
        // keyReleaseTidiesAPrefilledEntry relies on.
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

// An entry each window checks without any warning about its length.
QString completeEntry(Kind kind)
{
    switch (kind) {
    case Kind::CodFisc: return QStringLiteral("AAAAAAAAAAAAAAAI");
    case Kind::PartitaIva: return QStringLiteral("00000000018");
    case Kind::Carta: return QStringLiteral("4111111111111111");
    case Kind::Iban: return QStringLiteral("IT56A0000000000000000000001");
    }
    return {};
}
}  // namespace

void TestValidatorWindows::chiudiClosesWithoutChecking_data() { addKinds(); }

void TestValidatorWindows::chiudiClosesWithoutChecking()
{
    QFETCH(Kind, kind);
    MessageRecorder recorder;
    // A valid entry is prefilled so that any check would show a message; the empty recorder proves
    // that none ran.
    OpenWindow open(kind, frmAvvio, completeEntry(kind));
    QTest::mouseClick(open.window->btnChiudi, Qt::LeftButton);
    QVERIFY(!open.window->isVisible());
    QVERIFY(recorder.messages.isEmpty());
}

void TestValidatorWindows::returnMovesToControllaAndReturnAgainChecks_data() { addKinds(); }

void TestValidatorWindows::returnMovesToControllaAndReturnAgainChecks()
{
    QFETCH(Kind, kind);
    MessageRecorder recorder;
    OpenWindow open(kind, frmAvvio, completeEntry(kind));
    // Waiting for activation is required, because focus is given only within the active window.
    QVERIFY(QTest::qWaitForWindowActive(open.window.get()));
    QCOMPARE(QApplication::focusWidget(), open.edit);  // the edit has the focus when shown

    // The first Return only moves the focus to Controlla, with no message and the window still
    // open. The second Return, on the button, runs the check.
    QTest::keyClick(open.edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), open.window->btnControlla);
    QVERIFY(recorder.messages.isEmpty());
    QVERIFY(open.window->isVisible());

    QTest::keyClick(open.window->btnControlla, Qt::Key_Return);
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().kind, MsgKind::Information);
    QVERIFY(!open.window->isVisible());
}

void TestValidatorWindows::typing_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CF upper-cased as typed") << Kind::CodFisc << "bncgli92m" << "BNCGLI92M";
    // Each blank is at an end of the text when it is typed, so the key release trims it away.
    // Typing "  ab c " therefore leaves "ABC".
    QTest::newRow("CF blanks dropped as they reach an end") << Kind::CodFisc << "  ab c " << "ABC";
    QTest::newRow("CF accented letters keep their case")
        << Kind::CodFisc << QString::fromUtf8("aè") << QString::fromUtf8("Aè");
    QTest::newRow("CF at most 16") << Kind::CodFisc << "AAAAAAAAAAAAAAAIXYZ" << "AAAAAAAAAAAAAAAI";
    QTest::newRow("VAT digits only") << Kind::PartitaIva << "12ab3-4 5.6" << "123456";
    QTest::newRow("VAT at most 11") << Kind::PartitaIva << "0000000001899" << "00000000018";
    QTest::newRow("card digits only") << Kind::Carta << "4111 1111-1111x1111" << "4111111111111111";
    // Thirty-four digits are typed; only the first thirty are kept.
    QTest::newRow("card at most 30")
        << Kind::Carta << "1234567890123456789012345678901234" << "123456789012345678901234567890";
    // The trailing blank is typed last and trimmed on its release, while the slash is kept.
    QTest::newRow("IBAN upper-cased, any character")
        << Kind::Iban << "it56a000/0 " << "IT56A000/0";
    QTest::newRow("IBAN at most 27")
        << Kind::Iban << "IT56A0000000000000000000001XX" << "IT56A0000000000000000000001";
}

void TestValidatorWindows::typing()
{
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Each row uses a fresh, empty window.
    OpenWindow open(kind, frmAvvio);
    typeText(open.edit, typed);
    QCOMPARE(open.edit->text(), shown);
}

// A key released in the fiscal-code, card and IBAN edits trims and upper-cases the whole text,
// keeping the cursor where the user was typing; the VAT edit leaves the text as it is.
void TestValidatorWindows::keyReleaseTidiesAPrefilledEntry_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("prefilled");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // A blank between letters survives because trimming removes only the ends: " rss " plus "m" at
    // position 5 becomes " rss m", which is tidied to "RSS M".
    QTest::newRow("CF at the end") << Kind::CodFisc << " rss " << 5 << "m" << "RSS M";
    // "b" at position 2 gives "  baaai", which is tidied to "BAAAI" with the cursor after B at
    // position 1. "c" then gives "BCAAAI".
    QTest::newRow("CF in the middle, after blanks") << Kind::CodFisc << "  aaai" << 2 << "bc" << "BCAAAI";
    QTest::newRow("VAT left as it is") << Kind::PartitaIva << " 123 " << 5 << "4" << " 123 4";
    // The inner blank of a prefilled card entry is kept, although a typed blank would be refused.
    QTest::newRow("card") << Kind::Carta << " 4111 " << 6 << "1" << "4111 1";
    QTest::newRow("IBAN") << Kind::Iban << " it60 " << 6 << "x" << "IT60 X";
}

void TestValidatorWindows::keyReleaseTidiesAPrefilledEntry()
{
    QFETCH(Kind, kind);
    QFETCH(QString, prefilled);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    OpenWindow open(kind, frmAvvio, prefilled);
    // The cursor is placed before typing, because insertion happens at the cursor.
    open.edit->setCursorPosition(cursor);
    typeText(open.edit, typed);
    QCOMPARE(open.edit->text(), shown);
}

// The typing limit binds the user only: an opener's longer text stays whole, to be shortened.
void TestValidatorWindows::aLongerPrefilledTextCanOnlyShrink()
{
    MessageRecorder recorder;
    // Sixteen digits are prefilled, five more than the typing limit of 11.
    OpenWindow open(Kind::PartitaIva, frmAvvio, QStringLiteral("0000000001800000"));
    open.edit->end(false);
    // Over the limit, a typed digit is refused and the text stays at 16 characters.
    QTest::keyClick(open.edit, Qt::Key_5);
    QCOMPARE(open.edit->text(), QStringLiteral("0000000001800000"));
    QTest::keyClick(open.edit, Qt::Key_Backspace);
    // At 15 characters, still over 11, the digit is refused again.
    QTest::keyClick(open.edit, Qt::Key_5);
    QCOMPARE(open.edit->text(), QStringLiteral("000000000180000"));
    // Four more backspaces bring the text from 15 to exactly 11 characters, where another typed
    // digit is still refused.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(open.edit, Qt::Key_Backspace);
    QTest::keyClick(open.edit, Qt::Key_5);
    QCOMPARE(open.edit->text(), QStringLiteral("00000000018"));
    // The shortened entry 00000000018 is the valid Torino number, so one Information message
    // follows.
    open.clickControlla();
    QCOMPARE(recorder.messages.size(), 1);
    QCOMPARE(recorder.messages.first().kind, MsgKind::Information);
}

void TestValidatorWindows::pastingStopsAtTheLimit()
{
    OpenWindow open(Kind::CodFisc, frmAvvio, QStringLiteral("AAAA"));
    open.edit->end(false);
    QApplication::clipboard()->setText(QStringLiteral("BBBBBBBBBBBBBBBBBBBB"));
    open.edit->paste();
    // "AAAA" plus twenty B's is cut to the first 12 B's, filling exactly 16 characters.
    QCOMPARE(open.edit->text(), QStringLiteral("AAAABBBBBBBBBBBB"));
    QApplication::clipboard()->setText(QStringLiteral("I"));
    // At the limit, even a single pasted character is refused.
    open.edit->paste();
    QCOMPARE(open.edit->text(), QStringLiteral("AAAABBBBBBBBBBBB"));
}

void TestValidatorWindows::pastedTextHoldsToTheEntrysCharacters_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("VAT digits") << Kind::PartitaIva << "123" << "123";
    // A paste with one disallowed character is dropped whole, not filtered. This applies to the
    // card's blanks too, which typing would simply skip.
    QTest::newRow("VAT with a letter") << Kind::PartitaIva << "12a" << "";
    QTest::newRow("card grouped by blanks") << Kind::Carta << "4111 1111" << "";
    // Pasted IBAN text keeps its lower case and blank, since no key release follows to tidy it.
    QTest::newRow("IBAN takes any character") << Kind::Iban << "it60 x" << "it60 x";
}

void TestValidatorWindows::pastedTextHoldsToTheEntrysCharacters()
{
    QFETCH(Kind, kind);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    OpenWindow open(kind, frmAvvio);
    // The clipboard is shared by the whole application, so each row sets it right before pasting.
    QApplication::clipboard()->setText(pasted);
    open.edit->paste();
    QCOMPARE(open.edit->text(), shown);
}

// Minimised and restored by the window system, the window is only shown again.
void TestValidatorWindows::restoringTheWindowLeavesTheFocusWhereItWas()
{
    OpenWindow open(Kind::Iban, frmAvvio, completeEntry(Kind::Iban));
    QVERIFY(QTest::qWaitForWindowActive(open.window.get()));
    // The focus is moved off the edit, where showing puts it, so the final comparison shows that
    // restoring does not repeat that step.
    open.window->btnChiudi->setFocus();
    open.window->setWindowState(Qt::WindowMinimized);
    open.window->setWindowState(Qt::WindowNoState);
    QCOMPARE(open.window->focusWidget(), open.window->btnChiudi);
    QCOMPARE(open.edit->text(), completeEntry(Kind::Iban));
}

// ---- The window itself ----------------------------------------------------------------------

void TestValidatorWindows::windowFrame_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // Each caption begins with a blank, and the comparison includes it.
    QTest::newRow("fiscal code") << Kind::CodFisc << " Controllo codice fiscale"
                                 << "Immettere il codice fiscale e premere il pulsante di controllo.";
    QTest::newRow("VAT number") << Kind::PartitaIva << " Controllo partita IVA"
                                << "Immettere il numero di partita IVA e premere il pulsante di controllo.";
    QTest::newRow("card number")
        << Kind::Carta << " Controllo carta di credito"
        << "Immettere il numero di carta di credito e premere il pulsante di controllo.";
    QTest::newRow("IBAN") << Kind::Iban << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo.";
}

void TestValidatorWindows::windowFrame()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    // The window is created directly and never shown, since none of these checks needs it visible.
    const auto window = makeWindow(kind, frmAvvio);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->parentWidget(), frmAvvio);
    // Equal minimum and maximum sizes leave nothing to resize.
    QCOMPARE(window->minimumSize(), window->maximumSize());  // fixed size
    QVERIFY(!(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));

    QCOMPARE(window->lblTitolo->text(), title);
    QCOMPARE(window->btnControlla->text(), QStringLiteral("Controlla"));
    QCOMPARE(window->btnChiudi->text(), QStringLiteral("Chiudi"));
    auto *edit = window->findChild<QLineEdit *>(editName(kind));
    QVERIFY(edit);
    // Screen readers must announce the edit with the same text as the title label.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), title);
    const QImage logo = window->findChild<QLabel *>("imgLogo")->grab().toImage();
    // The corner and centre pixels of the grabbed logo must differ, which a blank or single-colour
    // label would not produce.
    QVERIFY(logo.pixel(0, 0) != logo.pixel(logo.width() / 2, logo.height() / 2));  // a picture is drawn
}

QTEST_MAIN(TestValidatorWindows)
#include "tst_validatorwindows.moc"
