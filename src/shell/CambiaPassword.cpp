/*
 * Lets the user replace the stored access password. The constructor lays out the pictures, the
 * captions, three password boxes placed on their captions' rows, and the OK and Chiudi buttons. OK
 * is enabled only while all three boxes hold non-blank text, and this is checked again on every
 * text change and key release. OK runs the change inside a try block: the stored value is read,
 * descrambled and compared with the old password, and the new password must equal its confirmation
 * and be keepable; only then is it scrambled and written. The hidden lblMemory carries each of
 * these values in turn, and every close hands the screen back to the login window.
 */
#include "shell/CambiaPassword.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "shell/PasswordFile.h"
#include "shell/PasswordWindowStyle.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <exception>

// Starts null; the login window's Cambia Password button hands over to it, so it must point to a
// built window before that click.
TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {

// Only this notice keeps the new password and its confirmation; the two "reinserire" notices below
// go with emptying both new boxes.
const QString kOldPasswordWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
// The scrambling keeps 8 bits per character and at most 255 characters; any other password
// would be stored in a form that no typing could match again.
const QString kNotKeepable = QStringLiteral(
    "Attenzione: la nuova password può contenere al massimo 255 caratteri, scelti tra lettere, "
    "anche accentate, cifre e simboli comuni (non il simbolo dell'euro). "
    "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// Row geometry: captions start at x 180 and are 340 - 180 - 10 = 150 wide, edit boxes run from x
// 340 to 576, and the three rows sit at tops 156, 200 and 244, that is 156 + row * 44.
constexpr int kEntryLeft = 180;
constexpr int kEditLeft = 340;
constexpr int kFirstEntryTop = 156;
constexpr int kEntryStep = 44;

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Modifica Password"), QSize(600, 380));
    buildPictures();
    buildTexts();
    // buildTexts must run first, because each entry takes its top and height from lblRigo05, 06 or
    // 07, which are still unset before it.
    txtPasswordOld = buildEntry(QStringLiteral("txtPasswordOld"), lblRigo05,
                                QStringLiteral("effPasswordOld"));
    txtPasswordNew = buildEntry(QStringLiteral("txtPasswordNew"), lblRigo06,
                                QStringLiteral("effPasswordNew"));
    txtConferma = buildEntry(QStringLiteral("txtConferma"), lblRigo07, QStringLiteral("effConferma"));
    buildButtons();
    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
}

void TfrmCambiaPassword::buildPictures()
{
    using WindowKit::makePicture;
    imgTitolo = makePicture(this, QStringLiteral("imgTitolo"), QStringLiteral("Modifica password"),
                            QStringLiteral(":/images/password_titolo_modifica.svg"), QRect(0, 0, 600, 72));
    imgLogo = makePicture(this, QStringLiteral("imgLogo"), QStringLiteral("Utente con lucchetto"),
                          QStringLiteral(":/images/password_logo.svg"), QRect(28, 96, 128, 128));
    imgChiave = makePicture(this, QStringLiteral("imgChiave"), QStringLiteral("Chiave"),
                            QStringLiteral(":/images/password_chiave.svg"), QRect(52, 240, 80, 80));
}

void TfrmCambiaPassword::buildTexts()
{
    using WindowKit::makeLabel;
    lblRigo01 = makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("Per cambiare la password, compilare i campi"),
                          QRect(kEntryLeft, 96, 400, 20));
    lblRigo02 = makeLabel(this, QStringLiteral("lblRigo02"),
                          QStringLiteral("sottostanti e premere il pulsante OK."),
                          QRect(kEntryLeft, 116, 400, 20));
    const QStringList captions{QStringLiteral("Vecchia PW:"), QStringLiteral("Nuova PW:"),
                               QStringLiteral("Conferma nuova PW:")};
    QLabel **rows[] = {&lblRigo05, &lblRigo06, &lblRigo07};
    // The caption labels get the names lblRigo05 to lblRigo07, which is the row number plus 5
    // padded to two digits; for row 1 the geometry is (180, 200, 150, 30).
    for (int row = 0; row < 3; ++row) {
        const QRect geometry(kEntryLeft, kFirstEntryTop + row * kEntryStep, kEditLeft - kEntryLeft - 10, 30);
        *rows[row] = makeLabel(this, QStringLiteral("lblRigo%1").arg(row + 5, 2, 10, QChar(u'0')),
                               captions[row], geometry);
    }
    lblMemory = WindowKit::makeStateLabel(this, QStringLiteral("lblMemory"));
}

// An edit box on the row of its caption, with its focus frame.
QLineEdit *TfrmCambiaPassword::buildEntry(const QString &name, QLabel *caption,
                                          const QString &frameName)
{
    // The box copies its caption's top and height, so box and caption share a row; its width is
    // 576 - 340 = 236.
    const QRect row = caption->geometry();
    QLineEdit *edit = PasswordWindowStyle::passwordEdit(
        this, name, QRect(kEditLeft, row.top(), 576 - kEditLeft, row.height()));
    caption->setBuddy(edit);
    WindowKit::addFocusFrame(edit, frameName);
    connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
    edit->installEventFilter(this);
    return edit;
}

void TfrmCambiaPassword::buildButtons()
{
    cmdOK = WindowKit::makeTextButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(372, 306, 96, 34));
    cmdEsci = WindowKit::makeTextButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(480, 306, 96, 34));
    PasswordWindowStyle::makePrimary(cmdOK);
    cmdOK->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

bool TfrmCambiaPassword::allFilled() const
{
    // A box holding only blanks counts as empty, since its text is trimmed first.
    for (const QLineEdit *edit : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        if (Text::Trim(edit->text()).isEmpty())
            return false;
    }
    return true;
}

// Return walks old -> new -> confirmation -> old; it never confirms the change.
QLineEdit *TfrmCambiaPassword::nextOnReturn(QObject *edit) const
{
    if (edit == txtPasswordOld)
        return txtPasswordNew;
    if (edit == txtPasswordNew)
        return txtConferma;
    if (edit == txtConferma)
        return txtPasswordOld;
    // Returns null for any other watched object, and eventFilter then passes that object's events
    // on unhandled.
    return nullptr;
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A restore by the window system (after minimising) is no showing by the program: what
    // was typed stays.
    if (!event->spontaneous())
        FormShow();
}

void TfrmCambiaPassword::FormShow()
{
    // Every showing by the program starts from empty boxes; clearing a box that has text fires
    // textChanged, so OK is disabled again through txtChange.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// However the window closes, the login window comes back with an empty password.
void TfrmCambiaPassword::FormClose()
{
    // frmPassword must already point to the login window, as it is used here without a check.
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    WindowKit::handOver(frmPassword, this);
    frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

bool TfrmCambiaPassword::eventFilter(QObject *watched, QEvent *event)
{
    // Only the three boxes have a next target, so other objects skip both steps below. After
    // Return moves the focus it is swallowed, so it never reaches the box itself.
    QLineEdit *next = nextOnReturn(watched);
    if (next && event->type() == QEvent::KeyRelease)
        txtChange();
    if (next && WindowKit::isReturnKey(event)) {
        next->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::txtChange() { cmdOK->setEnabled(allFilled()); }

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // Any std::exception from reading, descrambling, comparing, scrambling or writing lands in
        // the catch below.
        changePassword();
    } catch (const std::exception &error) {
        // Also the memory running out on a damaged file: the user is told, nothing is written.
        qWarning().noquote() << "Cambio della password non riuscito:" << error.what();
        Messages::notice(kChangeError);
    }
}

// The steps of the change in their order; each refusal stops before anything is written.
void TfrmCambiaPassword::changePassword()
{
    // The same path is used to read the stored value and later to write the new one.
    const QString filePath = PasswordFile::path();
    lblMemory->setText(PasswordFile::readValue(filePath));
    // lblMemory first holds the raw stored value and then its descrambled form, which is what the
    // old password is matched against.
    lblMemory->setText(PasswordFile::descramble(lblMemory->text()));
    // A wrong old password clears only the old box; the new password and its confirmation stay
    // typed.
    if (!PasswordFile::matches(lblMemory->text(), txtPasswordOld->text())) {
        Messages::notice(kOldPasswordWrong);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The two texts are compared after trimming, so "abc " and "abc" count as confirmed.
    if (Text::Trim(txtPasswordNew->text()) != Text::Trim(txtConferma->text())) {
        refuseNewPassword(kNotConfirmed);
        return;
    }
    // From here on the normalised text, not what was typed, is checked and scrambled.
    const QString newPassword = PasswordFile::normalised(txtPasswordNew->text());
    if (!PasswordFile::isKeepable(newPassword)) {
        refuseNewPassword(kNotKeepable);
        return;
    }
    lblMemory->setText(Text::Trim(TCrypt::Encripta(newPassword)));
    PasswordFile::writeValue(filePath, lblMemory->text());
    Messages::notice(kChanged);
    // Closing runs FormClose, which returns to the login window with an empty password box.
    close();
}

// Both refusals of the new password end here: both new boxes are emptied and the focus goes to the
// new-password box, while the old box keeps its text.
void TfrmCambiaPassword::refuseNewPassword(const QString &notice)
{
    Messages::notice(notice);
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus();
}
