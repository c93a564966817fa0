#include "shell/Splash.h"

#include "common/Publisher.h"
#include "common/WindowKit.h"
#include "shell/LinkLabel.h"
#include "shell/OpenURL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Termario Pro 3.0 - Prodotto da ") + Publisher::Name,
                                QSize(640, 420));

    imgLogo = WindowKit::makePicture(this, QStringLiteral("imgLogo"),
                          QStringLiteral("Termario Pro 3.0, prodotto da ") + Publisher::Name,
                          QStringLiteral(":/images/splash_logo.svg"), QSize(610, 340));
    imgWeb = WindowKit::makePicture(this, QStringLiteral("imgWeb"), QStringLiteral("Sito web di ") + Publisher::Name,
                         QStringLiteral(":/images/splash_web.svg"), QSize(32, 32));
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Publisher::WebAddress, this);
    lnkWeb->addIcon(imgWeb);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);

    QHBoxLayout *bottomRow = makeLinkRow(this, imgWeb, lnkWeb, btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 14);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addLayout(bottomRow);
}

// The credits window stands over the home menu that opened it, not in the middle of the screen;
// a restore by the window system (after minimising) leaves it where the user put it.
void TfrmSplash::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        WindowKit::centreOnOwner(this, parentWidget());
    QDialog::showEvent(event);
}

void TfrmSplash::lnkWebClick() { TMisc::Open(Publisher::WebAddress); }
