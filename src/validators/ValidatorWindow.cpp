/*
 * Builds the fixed-size dialog that each identifier check derives from, and routes its keys and
 * buttons. The constructor lays out the banner, logo, instruction, single edit and two buttons,
 * and connects Controlla to the subclass's btnControllaClick and Chiudi to reject. The subclass
 * reads the edit through entry() and ends each check with keepOpenWith, which leaves the dialog
 * running, or with reportAndClose, which accepts it. A filter on the edit turns Return into a move
 * of focus to Controlla and, when the rules ask for it, normalises the text after each key
 * release.
 */
#include "validators/ValidatorWindow.h"

#include "common/Messages.h"
#include "common/Text.h"
#include "common/TypingLimit.h"
#include "common/WindowKit.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr QSize kWindowSize(480, 236);
// The height of the banner band: the logo is centred vertically in it, and the thin rule below
// starts at this y.
constexpr int kBannerHeight = 88;
constexpr QSize kLogoSize(64, 64);

// A plain coloured rectangle; the colour comes from the style file.
QFrame *addRectangle(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

ValidatorWindow::ValidatorWindow(QWidget *owner, const QString &caption, const QString &title,
                                 const QString &logoResource, const EntryRules &rules)
    : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, caption, kWindowSize);
    const int width = kWindowSize.width();

    addRectangle(this, QStringLiteral("pnlBanda"), QRect(0, 0, width, kBannerHeight));
    addRectangle(this, QStringLiteral("pnlFiletto"), QRect(0, kBannerHeight, width, 4));
    addRectangle(this, QStringLiteral("pnlSeparatore"), QRect(20, 170, width - 40, 1));

    WindowKit::makePicture(this, QStringLiteral("imgLogo"), caption.trimmed(), logoResource,
                           QRect(QPoint(20, (kBannerHeight - kLogoSize.height()) / 2), kLogoSize));

    lblTitolo = new QLabel(title, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    // Starts to the right of the 64-pixel logo placed at x 20 (20 + 64 + 20 = 104) and leaves a
    // 20-pixel margin on the right: 480 - 124 = 356 wide, ending at 460.
    lblTitolo->setGeometry(104, 12, width - 124, kBannerHeight - 24);
    lblTitolo->setWordWrap(true);
    lblTitolo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(rules.editName);
    m_entry->setGeometry(40, 114, width - 80, 36);
    m_entry->setAlignment(Qt::AlignCenter);
    lblTitolo->setBuddy(m_entry);  // the instruction names the edit for screen readers
    limitTyping(m_entry, rules.typingLimit);
    if (rules.digitsOnly)
        WindowKit::allowDigitsOnly(m_entry);
    m_entry->installEventFilter(this);  // called before the digit filter: sees Return first
    m_normaliseOnKeyUp = rules.normaliseOnKeyUp;

    btnControlla = WindowKit::makeTextButton(this, QStringLiteral("btnControlla"), QStringLiteral("Controlla"),
                                             QRect(width - 250, 186, 110, 34));
    btnChiudi = WindowKit::makeTextButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                          QRect(width - 130, 186, 110, 34));
    connect(btnControlla, &QPushButton::clicked, this, &ValidatorWindow::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ValidatorWindow::btnChiudiClick);
}

void ValidatorWindow::keepOpenWith(const QString &warning)
{
    Messages::warning(warning);
    m_entry->setFocus();
}

void ValidatorWindow::reportAndClose(bool valid, const QString &text)
{
    if (valid)
        Messages::information(text);
    else
        Messages::warning(text);
    accept();
}

void ValidatorWindow::btnChiudiClick() { reject(); }

void ValidatorWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())  // not when the window system restores it
        m_entry->setFocus();
}

bool ValidatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entry) {
        if (WindowKit::isReturnKey(event)) {
            btnControlla->setFocus();
            // Returning true consumes the key, so the edit never receives it and it is not passed
            // on to the dialog's own Return handling.
            return true;
        }
        // The release is used rather than the press because by then the edit already holds the
        // typed character, so the normalised text includes it.
        if (event->type() == QEvent::KeyRelease && m_normaliseOnKeyUp)
            normaliseEntry();
    }
    return QDialog::eventFilter(watched, event);
}

void ValidatorWindow::normaliseEntry()
{
    const QString text = m_entry->text();
    const QString normalised = Text::UpperAZ(Text::Trim(text));
    // The early return avoids setText, which would move the cursor to the end of the edit on every
    // key release.
    if (normalised == text)
        return;
    // Keep the cursor where it was among the characters that remain.
    const qsizetype leadingBlanks = normalised.isEmpty() ? 0 : Text::UpperAZ(text).indexOf(normalised);
    const int cursor = int(qBound<qsizetype>(0, m_entry->cursorPosition() - leadingBlanks,
                                             normalised.size()));
    m_entry->setText(normalised);
    m_entry->setCursorPosition(cursor);
}
