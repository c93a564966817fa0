#include "deadlines/ExpTermario.h"

#include "common/ListWindow.h"
#include "deadlines/DeadlineColumns.h"
#include "deadlines/Scadenza.h"
#include "deadlines/Termario.h"

TfrmExpTermario *frmExpTermario = nullptr;

namespace {

// Grid columns 1 to 18, with the record field each shows; column 0 is the record number.
const QList<DeadlineColumn> &exportColumns()
{
    static const QList<DeadlineColumn> columns =
        deadlineColumns()
        + QList<DeadlineColumn>{{{"colEffettuata", "Impegno assolto", 200, 200, true}, ScadenzaField::Effettuata}};
    return columns;
}

}  // namespace

TfrmExpTermario::TfrmExpTermario(QWidget *owner)
    : GridWindow({QStringLiteral(" Esporta archivio scadenze e appuntamenti"),
                  QStringLiteral(":/images/griglia_termario.svg"), numberedColumns(exportColumns()),
                  QStringLiteral("Scadenze_e_Appuntamenti.xls"), QStringLiteral("Scadenze e Appuntamenti"),
                  QStringLiteral("exptermario")},
                 owner)
{
}

// The grid keeps of each record the fields its columns show, in column order.
void TfrmExpTermario::fillGrid()
{
    const bool whole = fillWithRecords(frmTermario->archivePath(), TScadenza::Size, fieldsOf(exportColumns()),
                                       [](const PackedRecords &records, int record, int column, QByteArray &) {
                                           return records.field(record, column - 1);
                                       });
    if (!whole)
        showArchiveAccessNotice();
}
