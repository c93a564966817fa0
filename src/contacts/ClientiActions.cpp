// The contact editor's side actions: the windows it opens on its file or its contact, the mail
// to the contact, and the one-line descriptions its status line shows while the pointer moves
// over the controls.
#include "contacts/Clienti.h"

#include "common/Help.h"
#include "common/Launch.h"
#include "common/Opener.h"
#include "common/PointerHints.h"
#include "common/Text.h"
#include "contacts/AllegaCartella.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/TrovaClienti.h"
#include "validators/OpenCheck.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

namespace {

// A mail to `address`, which is the recipient and nothing else: every character that could
// end it and start headers ("?", "&", "#", "%") is percent-encoded, so an address typed as
// "a@b.it?attach=..." can add no subject, body, copy or attachment to the mail.
QString mailTo(const QString &address)
{
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(Text::Trim(address), "@"));
}

}  // namespace

void TfrmClienti::setUpSideActions()
{
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmClienti::cmdTrovaClick);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmClienti::cmdFileClick);
    connect(cmdRicontatta, &QToolButton::clicked, this, &TfrmClienti::cmdRicontattaClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmClienti::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmClienti::cmdGuidaClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmClienti::btnCodFiscClick);
    connect(btnPartitaIva, &QToolButton::clicked, this, &TfrmClienti::btnPartitaIvaClick);
    connect(btnCarta, &QToolButton::clicked, this, &TfrmClienti::btnCartaClick);
    connect(btnIban, &QToolButton::clicked, this, &TfrmClienti::btnIbanClick);
    connect(btnEmail, &QToolButton::clicked, this, &TfrmClienti::btnEmailClick);
    // A contact chosen in the search is loaded here whole, with its record number.
    setContactHandBack(kPickForContacts, this,
                       [this](const TContatto &contact, qint64 number) { loadRecord(contact, number); });
    setUpPointerHints();
}

void TfrmClienti::setUpPointerHints()
{
    const std::pair<QWidget *, const char *> hints[] = {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdFile, "Allega file alla scheda corrente."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdPDF, "Esporta la scheda in formato PDF."},
        {cmdRicontatta, "Visualizza il riepilogo delle persone da ricontattare."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdGuida, "Visualizza la guida in linea."},
        {cmdEsci, "Esci dalla schermata di lavoro corrente."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {btnEmail, "Invia una e-mail all'indirizzo indicato."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {btnPartitaIva, "Controlla il numero di partita IVA."},
        {btnCarta, "Controlla il numero di carta di credito."},
        {btnIban, "Controlla l'IBAN."},
        {chkRicontatta, "Annota che il contatto è da ricontattare per questioni in sospeso."},
    };
    for (const auto &[control, text] : hints)
        PointerHints::setHint(control, panInfo, QString::fromUtf8(text));

    // The background: the window, the margin around its centred panel, its panels, strips,
    // sections and decorations. Edit boxes and their captions have no hint: moving onto them
    // leaves the status line as it was.
    QList<QWidget *> background = {this, panContainer->parentWidget(), panContainer, panControlli,
                                   shpFrecce, shpInfo, imgDecoro, lblPosizione};
    for (QGroupBox *section : std::as_const(m_groups)) {
        background.append(section);
        background.append(section->findChild<QLabel *>(QStringLiteral("img") + section->objectName().mid(3)));
    }
    for (QWidget *area : background)
        PointerHints::clearOver(area, panInfo);
}

void TfrmClienti::cmdTrovaClick() { openContactSearch(this, QLatin1String(kPickForContacts)); }

void TfrmClienti::cmdFileClick()
{
    launchModal<TfrmAllegaCartella>(this, [this](TfrmAllegaCartella &window) {
        window.lblMemory->setText(QLatin1String(kAttachForContacts));  // hands the rows back here
        window.showAttachments(attachments());
    });
}

void TfrmClienti::cmdRicontattaClick() { launchModal<TfrmRicontatta>(this); }

void TfrmClienti::cmdEsportaClick() { launchModal<TfrmExpClienti>(this); }

void TfrmClienti::cmdGuidaClick() { Help::show(this, QStringLiteral("clienti")); }

void TfrmClienti::btnCodFiscClick() { openFiscalCodeCheck(this, txtCodFisc->text()); }

void TfrmClienti::btnPartitaIvaClick() { openVatNumberCheck(this, txtPartitaIva->text()); }

void TfrmClienti::btnCartaClick() { openCardNumberCheck(this, txtCarta->text()); }

void TfrmClienti::btnIbanClick() { openIbanCheck(this, txtIban->text()); }

void TfrmClienti::btnEmailClick() { Opener::open(mailTo(txtEmail->text())); }
