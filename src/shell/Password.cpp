/*
 * Runs the login window that guards the home menu. The constructor lays out the pictures, texts,
 * one password box and three buttons. OK is enabled only while the box holds non-blank text, and
 * Return in the box submits like OK. A check reads the stored value, descrambles it into the
 * hidden lblMemory and matches it against the typed text. A match hands the screen to frmAvvio; a
 * mismatch warns and empties the box; any exception is reported while the window stays. Esci
 * closes the window and quits; Cambia Password hands the screen to the change window, which hands
 * it back when it closes.
 */
#include "shell/Password.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/PasswordFile.h"
#include "shell/PasswordWindowStyle.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <exception>

// Must point to the built login window before the change window closes, since the change window's
// FormClose uses it without a check.
TfrmPassword *frmPassword = nullptr;

namespace {

const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

// The texts sit in one column right of the logo, one line each.
QRect textLine(int top) { return QRect(180, top, 400, 20); }

}  // namespace

TfrmPassword::TfrmPassword(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Termario Pro 3.0 - Accesso"), QSize(600, 380));
    buildPictures();
    buildTexts();
    buildEntry();
    buildButtons();
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    // Tab walks the box, OK, Esci, then Cambia Password.
    setTabOrder(cmdEsci, btnCambiaPassword);
}

void TfrmPassword::buildPictures()
{
    imgTitolo = WindowKit::makePicture(this, QStringLiteral("imgTitolo"), QStringLiteral("Inserimento password"),
                                       QStringLiteral(":/images/password_titolo_accesso.svg"),
                                       QRect(0, 0, 600, 72));
    imgLogo = WindowKit::makePicture(this, QStringLiteral("imgLogo"), QStringLiteral("Utente con lucchetto"),
                                     QStringLiteral(":/images/password_logo.svg"), QRect(28, 104, 128, 128));
}

void TfrmPassword::buildTexts()
{
    using WindowKit::makeLabel;
    lblRigo01 = makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("E' possibile proteggere l'accesso al programma"), textLine(96));
    lblRigo02 = makeLabel(this, QStringLiteral("lblRigo02"),
                          QStringLiteral("con una password di propria scelta."), textLine(116));
    lblRigo03 = makeLabel(this, QStringLiteral("lblRigo03"),
                          QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), textLine(146));
    lblRigo04 = makeLabel(this, QStringLiteral("lblRigo04"),
                          QStringLiteral("usare la password \"benvenutoutile\" (senza le virgolette)."), textLine(166));
    PasswordWindowStyle::makeCrimson(lblRigo03);
    PasswordWindowStyle::makeCrimson(lblRigo04);
    lblRigo05 = makeLabel(this, QStringLiteral("lblRigo05"),
                          QStringLiteral("Immettere la password e premere OK."), textLine(198));
    lblMemory = WindowKit::makeStateLabel(this, QStringLiteral("lblMemory"));
}

void TfrmPassword::buildEntry()
{
    // Same column and right edge as the texts: x 180 plus width 396 ends at 576.
    txtPassword = PasswordWindowStyle::passwordEdit(this, QStringLiteral("txtPassword"),
                                                    QRect(180, 226, 396, 30));
    lblRigo05->setBuddy(txtPassword);
    WindowKit::addFocusFrame(txtPassword, QStringLiteral("effPassword"));
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    txtPassword->installEventFilter(this);
}

void TfrmPassword::buildButtons()
{
    btnCambiaPassword = WindowKit::makeTextButton(this, QStringLiteral("btnCambiaPassword"),
                               QStringLiteral("Cambia Password"), QRect(196, 306, 160, 34));
    cmdOK = WindowKit::makeTextButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(372, 306, 96, 34));
    cmdEsci = WindowKit::makeTextButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(480, 306, 96, 34));
    PasswordWindowStyle::makePrimary(cmdOK);
    // Starts disabled because the box starts empty; only txtPasswordChange enables it.
    cmdOK->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

// Blanks alone do not count as a password.
bool TfrmPassword::hasPassword() const { return !Text::Trim(txtPassword->text()).isEmpty(); }

void TfrmPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A restore by the window system (after minimising) is no showing by the program: what
    // was typed stays.
    if (!event->spontaneous())
        FormShow();
}

// Nothing is cleared here; the change window empties the box when it hands the screen back.
void TfrmPassword::FormShow() { txtPassword->setFocus(); }

bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyRelease)
        txtPasswordChange();
    // Return is swallowed even on a blank box, so the box never receives it; with text present it
    // runs the same check as OK.
    if (watched == txtPassword && WindowKit::isReturnKey(event)) {
        // Return submits like OK, but only a non-blank text; it never moves the focus.
        if (hasPassword())
            cmdOKClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(hasPassword()); }

void TfrmPassword::cmdOKClick()
{
    bool correct = false;
    try {
        // A throw from getting the path, reading the file, descrambling or matching lands in the
        // catch, before any hand-over.
        lblMemory->setText(PasswordFile::descramble(PasswordFile::readValue(PasswordFile::path())));
        correct = PasswordFile::matches(lblMemory->text(), txtPassword->text());
    } catch (const std::exception &error) {
        // A file that cannot be read, a value that is no scrambled password, or the memory
        // running out on a damaged file: the user is told and the program goes on.
        qWarning().noquote() << "Lettura della password non riuscita:" << error.what();
        Messages::notice(kReadError);
        return;
    }
    if (correct) {
        // Only a match reaches the home menu.
        WindowKit::handOver(frmAvvio, this);
        return;
    }
    // A wrong password gets a warning rather than a notice, and the box is emptied for a new try.
    Messages::warning(kWrongPassword);
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick()
{
    close();
    // quit ends the application's event loop even if other windows are still open.
    QCoreApplication::quit();
}

// The change window takes this window's place; its FormClose gives the place back with an empty
// box.
void TfrmPassword::btnCambiaPasswordClick() { WindowKit::handOver(frmCambiaPassword, this); }
