/*
 * Asks for the archive year and hands over to the deadline editor. The year box accepts digits
 * only, at most four, and shows today's year on every show that is not a window-system restore;
 * Return in it only moves the focus to "Apri". A valid "Apri" writes the archive path, the window
 * title and the year into the editor, sets lblMemory to "termario" and then closes. closeEvent
 * reads lblMemory to choose between the editor and the home menu, so every path that closes this
 * window depends on what that label holds at that moment.
 */
#include "deadlines/MenuTermario.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/Help.h"
#include "common/Home.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/TypingLimit.h"
#include "common/WindowKit.h"
#include "deadlines/Termario.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The single prompt window other code reaches through this pointer.
TfrmMenuTermario *frmMenuTermario = nullptr;

namespace {

// The two values lblMemory takes: kHome on every real show, kEditor only after a valid "Apri".
// closeEvent compares the trimmed label text against kEditor.
const QString kHome = QStringLiteral("avvio");
const QString kEditor = QStringLiteral("termario");

// Resource path of a picture, e.g. "menutermario_titolo" gives ":/images/menutermario_titolo.svg".
QString imageOf(const QString &name) { return QStringLiteral(":/images/%1.svg").arg(name); }

// The year names a file in the data folder, so only four digits may reach it, however the text
// got into the box. 0000 is refused too: no date of that year can ever be saved.
bool isArchiveYear(const QString &text)
{
    // All three tests must hold. "2030" passes, while "203" (too short), "20a0" (not a number) and
    // "0000" are refused. The typing limit and digit filter on the box do not cover pasted or
    // program-set text, so this check is what guards the file name.
    return text.size() == 4 && IsStrANumber(text) && text != QLatin1String("0000");
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &text,
                           const QString &image, QPoint at)
{
    // Captioned picture button at a fixed 84 by 70 size, placed at an absolute point in the panel
    // rather than by a layout.
    QToolButton *button = WindowKit::makeCaptionedButton(parent, name, text, imageOf(image), QSize(84, 70));
    button->move(at);
    return button;
}

}  // namespace

TfrmMenuTermario::TfrmMenuTermario(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Inserimento scadenze e appuntamenti"));
    setAttribute(Qt::WA_StyledBackground);

    auto *panel = new QFrame(this);  // made in its window: moving a filled panel restyles each control
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedSize(760, 470);

    using WindowKit::makeLabel;
    // Every control sits at an absolute position inside the 760 by 470 panel. The grid layout at
    // the end only centres the panel in the window.
    imgTitolo = WindowKit::makePicture(panel, QStringLiteral("imgTitolo"), QStringLiteral("INSERIMENTO SCADENZE"),
                                       imageOf(QStringLiteral("menutermario_titolo")), QRect(20, 20, 720, 110));
    WindowKit::makePicture(panel, QStringLiteral("imgIllustrazione"), QString(),
                           imageOf(QStringLiteral("menutermario_illustrazione")), QRect(36, 158, 200, 200));
    lblInfo = makeLabel(panel, QStringLiteral("lblInfo"),
                        QStringLiteral("In questo ambiente è possibile inserire o modificare le schede "
                                       "relative alle scadenze e appuntamenti."),
                        QRect(266, 150, 460, 52));
    lblInfo->setWordWrap(true);

    auto *yearBox = new QFrame(panel);
    yearBox->setObjectName(QStringLiteral("shpAnno"));
    yearBox->setGeometry(266, 214, 460, 130);
    intAnnoPreventivi = makeLabel(yearBox, QStringLiteral("intAnnoPreventivi"),
                                  QStringLiteral("Archivio scadenze e appuntamenti:"), QRect(20, 16, 420, 22));
    titAnnoPreventivi = makeLabel(yearBox, QStringLiteral("titAnnoPreventivi"), QStringLiteral("Anno:"),
                                  QRect(20, 62, 50, 34));
    txtAnnoPreventivi = new QLineEdit(yearBox);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setGeometry(74, 62, 100, 34);
    txtAnnoPreventivi->setAlignment(Qt::AlignCenter);
    // The buddy link lets the "Anno:" caption's mnemonic move the focus to the year box.
    titAnnoPreventivi->setBuddy(txtAnnoPreventivi);
    btnApriPreventivi = WindowKit::makeTextButton(yearBox, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"),
                                                  QRect(196, 62, 120, 34));

    imgGuida = pictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                             QStringLiteral("termario_guida"), QPoint(552, 380));
    imgEsci = pictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                            QStringLiteral("termario_esci"), QPoint(646, 380));

    // Made on the window itself, not the panel. It starts at kHome, so a close before any "Apri"
    // returns to the home menu.
    lblMemory = WindowKit::makeStateLabel(this, QStringLiteral("lblMemory"), kHome);

    // FormCreate: the year takes four digits at most.
    limitTyping(txtAnnoPreventivi, 4);
    WindowKit::allowDigitsOnly(txtAnnoPreventivi);
    txtAnnoPreventivi->installEventFilter(this);  // after the digit filter: sees Return first
    // Tab goes from the year straight to "Apri", matching where Return sends the focus.
    setTabOrder(txtAnnoPreventivi, btnApriPreventivi);

    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuTermario::btnApriPreventiviClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmMenuTermario::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmMenuTermario::imgEsciClick);

    // A single cell holding the fixed-size panel with AlignCenter keeps the panel centred when the
    // window is resized.
    auto *centring = new QGridLayout(this);
    centring->addWidget(panel, 0, 0, Qt::AlignCenter);
}

void TfrmMenuTermario::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // restored by the window system: keep what is typed
    // Real shows always refill the year and reset lblMemory to kHome, so a stale "termario" from
    // an earlier "Apri" cannot carry into this visit.
    txtAnnoPreventivi->setText(Clock::today().toString(QStringLiteral("yyyy")));
    lblMemory->setText(kHome);
    txtAnnoPreventivi->setFocus();
}

bool TfrmMenuTermario::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return in the year box is taken; returning true stops the box from seeing the key. Any
    // other event or widget goes on to the base filter.
    if (watched == txtAnnoPreventivi && WindowKit::isReturnKey(event)) {
        // Return only moves on to "Apri"; it does not open the year by itself.
        btnApriPreventivi->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMenuTermario::btnApriPreventiviClick()
{
    // A refused year leaves the editor untouched and lblMemory at kHome, and puts the focus back
    // in the box for another try.
    if (!isArchiveYear(txtAnnoPreventivi->text())) {
        Messages::warning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoPreventivi->setFocus();
        return;
    }
    const QString year = Text::Trim(txtAnnoPreventivi->text());
    // The archive path is the data folder, the year and ".ter", e.g. year "2030" names 2030.ter
    // there. The editor's archivePath reads this label.
    frmTermario->lblFile->setText(DataFolder::path() + year + QStringLiteral(".ter"));
    frmTermario->setWindowTitle(QStringLiteral(" Termario Pro 3.0 - Archivio scadenze e appuntamenti anno ") + year);
    // lblAnno also feeds the Anno field of every record the editor saves.
    frmTermario->lblAnno->setText(year);
    // Must precede close(): closeEvent runs inside close() and reads this label to pick the editor
    // over the home menu.
    lblMemory->setText(kEditor);
    close();
}

void TfrmMenuTermario::closeEvent(QCloseEvent *event)
{
    // Only "termario", written by a valid "Apri", goes on to the editor; every other close
    // returns to the home menu.
    if (Text::Trim(lblMemory->text()) != kEditor)
        Home::returnFrom(this);
    else if (frmTermario)
        WindowKit::handOver(frmTermario, this);
    event->accept();
}

// The same help topic the editor's "Guida" shows.
void TfrmMenuTermario::imgGuidaClick() { Help::show(this, QStringLiteral("termario")); }

void TfrmMenuTermario::imgEsciClick() { close(); }
