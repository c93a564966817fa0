/*
 * Runs the deadline editor's advanced search over the archive the editor has open. The kCriteria
 * table serves two purposes: its boxes are handed to SearchWindow, and its fields tell which
 * stored field each box is tested against. The constructor reads the boxes back from criteria()
 * into the named members, in table order. search appends a list line for each record the criteria
 * accept, and loadLine passes a chosen line back to the editor only when the window was opened
 * flagged "Termario".
 */
#include "deadlines/TrovaTermario.h"

#include "common/CriteriaMatch.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "deadlines/DeadlineList.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Termario.h"

#include <QLabel>

TfrmTrovaTermario *frmTrovaTermario = nullptr;
// Static, and its address goes into the window's settings, so every instance of this window shares
// the one value.
QString TfrmTrovaTermario::LastSearch;

namespace {

struct DeadlineCriterion {
    SearchWindow::Criterion box;
    ScadenzaField field;
};

// The criteria in their order on screen, which is also the order they are counted and tested in.
const DeadlineCriterion kCriteria[] = {
    {{"txtData", "Data scadenza (gg/mm/aaaa):", "effData"}, ScadenzaField::Data},
    {{"txtOra", "Ora appuntamento (hh:mm):", "effOra"}, ScadenzaField::Ora},
    {{"txtPagatore", "Cognome e nome:", "effPagatore"}, ScadenzaField::Pagatore},
    {{"txtCodFisc", "Codice fiscale:", "effCodFisc"}, ScadenzaField::CodFisc},
    {{"txtNumTessera", "Zona:", "effNumTessera"}, ScadenzaField::NumTessera},
    {{"txtCarica", "Questioni in sospeso:", "effCarica"}, ScadenzaField::Carica},
    {{"txtAnticipi", "Altre persone da incontrare:", "effAnticipi"}, ScadenzaField::Anticipi},
    {{"txtBeneficiario", "Tipologia:", "effBeneficiario"}, ScadenzaField::Beneficiario},
    {{"txtDettagli", "Causale scadenza:", "effDettagli"}, ScadenzaField::Dettagli},
    {{"txtNote", "Note:", "effNote"}, ScadenzaField::Note},
};

QList<SearchWindow::Criterion> criterionBoxes()
{
    QList<SearchWindow::Criterion> boxes;
    for (const DeadlineCriterion &criterion : kCriteria)
        boxes.append(criterion.box);
    return boxes;
}

}  // namespace

TfrmTrovaTermario::TfrmTrovaTermario(QWidget *owner)
    : SearchWindow({QStringLiteral(" Trova scadenze e appuntamenti in archivio"),
                    QStringLiteral(":/images/lista_trova.svg"),
                    QStringLiteral("Riepilogo scadenze e appuntamenti"), &LastSearch},
                   {criterionBoxes(), QStringLiteral(":/images/termario_trova.svg"),
                    QStringLiteral("Il presente elenco contiene %1 schede.")},
                   owner)
{
    const QList<QLineEdit *> &boxes = criteria();
    // The indices follow kCriteria's order. Reordering the table without these lines would tie a
    // member to another criterion's box.
    txtData = boxes[0], txtOra = boxes[1], txtPagatore = boxes[2], txtCodFisc = boxes[3];
    txtNumTessera = boxes[4], txtCarica = boxes[5], txtAnticipi = boxes[6];
    txtBeneficiario = boxes[7], txtDettagli = boxes[8], txtNote = boxes[9];
}

void TfrmTrovaTermario::search(const CriteriaMatch &match, QStringList &found)
{
    // Records are read in fixed blocks of TScadenza::Size, and the callback returns true for each
    // one.
    scanRecords(frmTermario->archivePath(), TScadenza::Size, [&](const char *record, qint64) {
        // accepts hands the lambda a criterion index. kCriteria[i].field turns that index into the
        // stored field, so index i must match box i in criterionBoxes.
        if (match.accepts([record](int i) { return TScadenza::stored(record, kCriteria[i].field); }))
            found.append(RigaScadenza(record));
        return true;
    });
}

// Only the editor's own search, flagged "Termario", hands a record back.
void TfrmTrovaTermario::loadLine(const QString &line)
{
    // The flag is trimmed, so spaces around "Termario" still count as the editor's search.
    if (Text::Trim(lblMemory->text()) == QLatin1String("Termario"))
        reloadIntoEditor(line);
}
