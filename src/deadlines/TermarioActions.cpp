// The deadline editor's side actions: the windows it opens on its archive or its record, and the
// one-line descriptions its status line shows while the pointer moves over the controls.
#include "deadlines/Termario.h"

#include "common/Launch.h"
#include "common/PointerHints.h"
#include "common/WindowKit.h"
#include "contacts/TrovaClienti.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/TrovaTermario.h"
#include "validators/OpenCheck.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The six contact values the editor takes from a contact chosen in the contact search, each
// into its box.
void copyContactInto(TfrmTermario &editor, const TContatto &contact)
{
    const std::pair<QLineEdit *, ContattoField> targets[] = {
        {editor.txtPagatore, ContattoField::Cliente},  {editor.txtCodFisc, ContattoField::CodFisc},
        {editor.txtNumTessera, ContattoField::Zona},   {editor.txtCarica, ContattoField::Questioni},
        {editor.txtTelCel, ContattoField::TelCel},     {editor.txtRecapito, ContattoField::Recapito},
    };
    for (const auto &[edit, field] : targets)
        WindowKit::setTextFromStart(edit, contact.get(field));
}

}  // namespace

void TfrmTermario::setUpSideActions()
{
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmTermario::cmdTrovaClick);
    // The buttons open the lists they show and describe: "Non assolti" every unfulfilled
    // commitment, "Scaduti" the expired ones.
    connect(cmdDaConfermare, &QToolButton::clicked, this, &TfrmTermario::cmdDaConfermareClick);
    connect(cmdDaEffettuare, &QToolButton::clicked, this, &TfrmTermario::cmdDaEffettuareClick);
    connect(cmdEffettuate, &QToolButton::clicked, this, &TfrmTermario::cmdEffettuateClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmTermario::cmdEsportaClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmTermario::btnCodFiscClick);
    connect(impPag, &QToolButton::clicked, this, &TfrmTermario::impPagClick);
    setContactHandBack(kPickForDeadline, this,
                       [this](const TContatto &contact, qint64) { copyContactInto(*this, contact); });
    setUpPointerHints();
}

void TfrmTermario::setUpPointerHints()
{
    const std::pair<QWidget *, const char *> hints[] = {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdSalva, "Salva la scheda corrente in archivio."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdStampa, "Stampa la scheda corrente."},
        {cmdImporta, "Visualizza l'anteprima di stampa."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdDaConfermare, "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        {cmdDaEffettuare, "Visualizza il riepilogo degli impegni non assolti, sia scaduti che non."},
        {cmdEffettuate, "Visualizza il riepilogo degli impegni scaduti e non assolti."},
        {cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {impPag, "Importa i dati dall'archivio anagrafico dei contatti."},
        {btnCodFisc, "Controlla il codice fiscale."},
        {chkDaConfermare, "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {chkEffettuata, "Spunta questa casella per annotare che l'impegno è stato assolto."},
    };
    for (const auto &[control, text] : hints)
        PointerHints::setHint(control, panInfo, QString::fromUtf8(text));

    // The background: the window, the margin around its centred panel, its panels, section frames
    // and decorations. Edit boxes and field labels have no hint: moving onto them leaves the
    // status line as it was.
    QList<QWidget *> background = {this, panContainer->parentWidget(), panContainer, panControlli, shpFrecce,
                                   shpInfo, grpData, grpOra, imgDecoro, icoData, icoOra, lblPosizione};
    for (const char *section : {"shpAvviso", "grpScadenza", "grpContatto", "grpAppuntamento", "grpNote"})
        background.append(panContainer->findChild<QGroupBox *>(QString::fromLatin1(section)));
    for (QWidget *area : background)
        PointerHints::clearOver(area, panInfo);
}

void TfrmTermario::cmdTrovaClick()
{
    launchModal<TfrmTrovaTermario>(this, [](TfrmTrovaTermario &search) {
        search.lblMemory->setText(QStringLiteral("Termario"));
    });
}

void TfrmTermario::cmdDaConfermareClick() { launchModal<TfrmDaConfermare>(this); }

void TfrmTermario::cmdDaEffettuareClick() { launchModal<TfrmConfermati>(this); }

void TfrmTermario::cmdEffettuateClick() { launchModal<TfrmNonConfermati>(this); }

void TfrmTermario::cmdEsportaClick() { launchModal<TfrmExpTermario>(this); }

void TfrmTermario::btnCodFiscClick() { openFiscalCodeCheck(this, txtCodFisc->text()); }

// A contact chosen in the picker fills six of this window's boxes (the routine set up above).
void TfrmTermario::impPagClick() { openContactSearch(this, QString::fromLatin1(kPickForDeadline)); }
