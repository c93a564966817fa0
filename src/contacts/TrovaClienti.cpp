#include "contacts/TrovaClienti.h"

#include "common/CriteriaMatch.h"
#include "common/Launch.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "contacts/Clienti.h"
#include "contacts/ContactList.h"
#include "contacts/RigaContatto.h"
#include "deadlines/Termario.h"
#include "monitoring/MenuRiepCosti.h"

#include <QLabel>
#include <QLineEdit>

TfrmTrovaClienti *frmTrovaClienti = nullptr;
QString TfrmTrovaClienti::LastSearch;

namespace {

struct ContactCriterion {
    SearchWindow::Criterion box;
    ContattoField field;
};

// The criteria in their order on screen, which is also the order they are counted and tested in.
const ContactCriterion kCriteria[] = {
    {{"txtCliente", "Cognome e nome contatto:", "effCliente"}, ContattoField::Cliente},
    {{"txtComuneRes", "Comune di residenza:", "effComuneRes"}, ContattoField::ComuneRes},
    {{"txtPartitaIva", "Partita IVA:", "effPartitaIva"}, ContattoField::PartitaIva},
    {{"txtCodFisc", "Codice fiscale:", "effCodFisc"}, ContattoField::CodFisc},
    {{"txtDocumento", "Estremi documento:", "effDocumento"}, ContattoField::Documento},
    {{"txtOccupazione", "Occupazione:", "effOccupazione"}, ContattoField::Occupazione},
    {{"txtProdotti", "Prodotti e servizi di interesse:", "effProdotti"}, ContattoField::Prodotti},
    {{"txtZona", "Zona di appartenenza:", "effZona"}, ContattoField::Zona},
    {{"txtQuestioni", "Questioni in sospeso:", "effQuestioni"}, ContattoField::Questioni},
    {{"txtNote", "Note:", "effNote"}, ContattoField::Note},
};

QList<SearchWindow::Criterion> criterionBoxes()
{
    QList<SearchWindow::Criterion> boxes;
    for (const ContactCriterion &criterion : kCriteria)
        boxes.append(criterion.box);
    return boxes;
}

// The search lists a contact's notes at the end of its line.
constexpr ContattoField kLastField = ContattoField::Note;

// The six contact values the deadline editor takes, each into its edit.
void copyIntoDeadline(const TContatto &contact)
{
    const std::pair<QLineEdit *, ContattoField> targets[] = {
        {frmTermario->txtPagatore, ContattoField::Cliente},
        {frmTermario->txtCodFisc, ContattoField::CodFisc},
        {frmTermario->txtNumTessera, ContattoField::Zona},
        {frmTermario->txtCarica, ContattoField::Questioni},
        {frmTermario->txtTelCel, ContattoField::TelCel},
        {frmTermario->txtRecapito, ContattoField::Recapito},
    };
    for (const auto &[edit, field] : targets)
        WindowKit::setTextFromStart(edit, contact.get(field));
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : SearchWindow({QStringLiteral(" Trova contatti in archivio"), QStringLiteral(":/images/contatti_trova.svg"),
                    QStringLiteral("Riepilogo contatti"), &LastSearch},
                   {criterionBoxes(), QStringLiteral(":/images/contatti_ricerca.svg"),
                    QStringLiteral("Il presente riepilogo contiene %1 schede.")},
                   owner)
{
    const QList<QLineEdit *> &boxes = criteria();
    txtCliente = boxes[0], txtComuneRes = boxes[1], txtPartitaIva = boxes[2], txtCodFisc = boxes[3];
    txtDocumento = boxes[4], txtOccupazione = boxes[5], txtProdotti = boxes[6], txtZona = boxes[7];
    txtQuestioni = boxes[8], txtNote = boxes[9];
}

void TfrmTrovaClienti::search(const CriteriaMatch &match, QStringList &found)
{
    scanRecords(contactFilePath(), TContatto::Size, [&](const char *record, qint64) {
        if (match.accepts([record](int i) { return TContatto::stored(record, kCriteria[i].field); }))
            found.append(RigaContatto(record, kLastField));
        return true;
    });
}

void TfrmTrovaClienti::loadLine(const QString &line)
{
    const QString flag = Text::Trim(lblMemory->text());
    ContactHandBack handBack;
    if (flag == QLatin1String(kPickForContacts))
        handBack = [](const TContatto &contact, qint64 number) { frmClienti->loadRecord(contact, number); };
    else if (flag == QLatin1String(kPickForDeadline))
        handBack = [](const TContatto &contact, qint64) { copyIntoDeadline(contact); };
    else if (flag == QLatin1String(kPickForCostSummary))
        handBack = [](const TContatto &contact, qint64) {
            WindowKit::setTextFromStart(frmMenuRiepCosti->txtCliente, contact.get(ContattoField::Cliente));
        };
    else
        return;
    handBackContactsWithLine(line, kLastField, handBack);
}

void openContactSearch(QWidget *owner, const QString &flag)
{
    launchModal<TfrmTrovaClienti>(owner, [&flag](TfrmTrovaClienti &window) { window.lblMemory->setText(flag); });
}
