/*
 * Builds the about dialog: a logo, an e-mail icon with a link showing the publisher's address, and
 * a Chiudi button that accepts the dialog. Clicking the link or its icon builds a mailto link with
 * a fixed subject and body and hands it to the desktop through TMisc::Open.
 */
#include "shell/Info.h"

#include "common/Publisher.h"
#include "common/WindowKit.h"
#include "shell/LinkLabel.h"
#include "shell/OpenURL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Informazioni su Termario Pro 3.0"), QSize(480, 300));

    imgLogo = WindowKit::makePicture(this, QStringLiteral("imgLogo"), QStringLiteral("Informazioni sul programma"),
                          QStringLiteral(":/images/info_logo.svg"), QSize(450, 220));
    imgEmail = WindowKit::makePicture(this, QStringLiteral("imgEmail"), QStringLiteral("Scrivi a ") + Publisher::Email,
                           QStringLiteral(":/images/info_email.svg"), QSize(32, 32));
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Publisher::Email, this);
    lnkWeb->addIcon(imgEmail);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);

    QHBoxLayout *bottomRow = makeLinkRow(this, imgEmail, lnkWeb, btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 14);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    // The stretch keeps the link row at the bottom, below the logo.
    layout->addStretch();
    layout->addLayout(bottomRow);
}

void TfrmInfo::lnkWebClick()
{
    // Subject and body go as they are, blanks included: the link is one quoted argument.
    const QString mailLink = QStringLiteral("mailto:") + Publisher::Email
                             + QStringLiteral("?subject=Software Termario Pro 3.0")
                             + QStringLiteral("&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
    // TMisc::Open strips these surrounding quotes before handing the link over.
    TMisc::Open(QLatin1Char('"') + mailLink + QLatin1Char('"'));
}
