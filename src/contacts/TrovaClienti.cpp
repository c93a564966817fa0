/*
 * Runs the contact search over the contact file with up to ten criteria, then hands the contacts
 * behind a double-clicked line to the routine registered for the flag in lblMemory. kCriteria
 * fixes the criteria's order, both for the boxes and for the field each index tests. Routines are
 * registered with setContactHandBack, keyed by flag and guarded by their receiver, and
 * openContactSearch writes the flag into the new window.
 */
#include "contacts/TrovaClienti.h"

#include "common/CriteriaMatch.h"
#include "common/Launch.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "contacts/RigaContatto.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

TfrmTrovaClienti *frmTrovaClienti = nullptr;
QString TfrmTrovaClienti::LastSearch;

namespace {

// Pairs a criterion box with the record field it is tested against.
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

// The boxes in kCriteria order; the constructor reads criteria() back by these same indexes.
QList<SearchWindow::Criterion> criterionBoxes()
{
    QList<SearchWindow::Criterion> boxes;
    for (const ContactCriterion &criterion : kCriteria)
        boxes.append(criterion.box);
    return boxes;
}

// The search lists a contact's notes at the end of its line.
constexpr ContattoField kLastField = ContattoField::Note;

// The routine a window gave for its flag, and that window: the routine may act on it, so it runs
// only while the window lives.
struct HandBack {
    QPointer<QObject> receiver;
    ContactHandBack routine;
};

QHash<QString, HandBack> &handBacks()
{
    // One table for the whole program, keyed by flag: registering the same flag again replaces the
    // earlier routine and receiver.
    static QHash<QString, HandBack> byFlag;
    return byFlag;
}

// The routine given for `flag`, compared exactly; none when its receiver is gone.
ContactHandBack handBackFor(const QString &flag)
{
    const auto found = handBacks().constFind(flag);
    // A QPointer turns null once its QObject is destroyed, so a receiver that is gone reads as no
    // routine.
    if (found == handBacks().cend() || !found->receiver)
        return {};
    return found->routine;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : SearchWindow({QStringLiteral(" Trova contatti in archivio"), QStringLiteral(":/images/contatti_trova.svg"),
                    QStringLiteral("Riepilogo contatti"), &LastSearch},
                   {criterionBoxes(), QStringLiteral(":/images/contatti_ricerca.svg"),
                    QStringLiteral("Il presente riepilogo contiene %1 schede.")},
                   owner)
{
    // Indexes 0 to 9 follow kCriteria, so adding or moving a criterion means changing both.
    const QList<QLineEdit *> &boxes = criteria();
    txtCliente = boxes[0], txtComuneRes = boxes[1], txtPartitaIva = boxes[2], txtCodFisc = boxes[3];
    txtDocumento = boxes[4], txtOccupazione = boxes[5], txtProdotti = boxes[6], txtZona = boxes[7];
    txtQuestioni = boxes[8], txtNote = boxes[9];
}

void TfrmTrovaClienti::search(const CriteriaMatch &match, QStringList &found)
{
    scanRecords(contactFilePath(), TContatto::Size, [&](const char *record, qint64) {
        // match.accepts asks for a value by criterion index, and kCriteria maps that index to the
        // record field read as stored.
        if (match.accepts([record](int i) { return TContatto::stored(record, kCriteria[i].field); }))
            found.append(RigaContatto(record, kLastField));
        return true;
    });
}

void TfrmTrovaClienti::loadLine(const QString &line)
{
    // The flag is trimmed before the lookup, while setContactHandBack stores it as given; an empty
    // or unknown flag makes a double click do nothing.
    if (const ContactHandBack handBack = handBackFor(Text::Trim(lblMemory->text())))
        handBackContactsWithLine(line, kLastField, handBack);
}

void setContactHandBack(const char *flag, QObject *receiver, ContactHandBack handBack)
{
    handBacks().insert(QString::fromLatin1(flag), {receiver, std::move(handBack)});
}

void openContactSearch(QWidget *owner, const QString &flag)
{
    launchModal<TfrmTrovaClienti>(owner, [&flag](TfrmTrovaClienti &window) { window.lblMemory->setText(flag); });
}
