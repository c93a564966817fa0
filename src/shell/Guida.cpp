/*
 * Builds the help dialog: a logo, the topic's title, a read-only wrapping text and a bottom row
 * with a PDF link and a Chiudi button. showHelp makes a fresh dialog for each topic, fills in the
 * title and text, shows it through Modal::show and deletes it when the unique_ptr leaves scope.
 * The window is laid out at the design size. On each showing by the program it is fixed to the
 * shown size and centred. The link opens Guida.pdf from the data folder.
 */
#include "shell/Guida.h"

#include "common/DataFolder.h"
#include "common/Modal.h"
#include "common/WindowKit.h"
#include "shell/LinkLabel.h"
#include "shell/OpenURL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

TfrmGuida *frmGuida = nullptr;

namespace {
// The layout is drawn for a 670 x 572 window; it opens at 676 x 598.
const QSize DesignSize(670, 572);
const QSize ShownSize(676, 598);
}  // namespace

TfrmGuida::TfrmGuida(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Guida all'utilizzo del software"), DesignSize);

    imgLogo = WindowKit::makePicture(this, QStringLiteral("imgLogo"), QStringLiteral("Guida all'utilizzo del software"),
                          QStringLiteral(":/images/guida_logo.svg"), QSize(640, 64));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblTitolo->setBuddy(txtGuida);  // the topic's title names the text for screen readers

    imgPDF = WindowKit::makePicture(this, QStringLiteral("imgPDF"), QStringLiteral("Visualizza guida in formato PDF"),
                         QStringLiteral(":/images/guida_pdf.svg"), QSize(32, 32));
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    lnkWeb->addIcon(imgPDF);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);

    // makeLinkRow creates btnChiudi through its reference argument, so the focus call below must
    // come after it.
    QHBoxLayout *bottomRow = makeLinkRow(this, imgPDF, lnkWeb, btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 14);
    layout->setSpacing(10);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addWidget(lblTitolo);
    // Stretch factor 1 gives the text all the spare height.
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottomRow);
    btnChiudi->setFocus();
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    // A restore by the window system (after minimising) leaves the window where the user put it.
    if (!event->spontaneous()) {
        setFixedSize(ShownSize);
        WindowKit::centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void TfrmGuida::lnkWebClick()
{
    // The file name is appended directly to DataFolder::path(); TMisc::Open takes the surrounding
    // quotes off again.
    TMisc::Open(QLatin1Char('"') + DataFolder::path() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}

void showHelp(QWidget *owner, const QString &title, const QString &text)
{
    // Owned by the unique_ptr, so the dialog is deleted as showHelp returns, after Modal::show.
    const auto help = std::make_unique<TfrmGuida>(owner);
    help->lblTitolo->setText(title);
    help->txtGuida->setPlainText(text);
    Modal::show(help.get());
}
