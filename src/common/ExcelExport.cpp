/*
 * Asks before exporting, writes the grid through writeExcel into the data folder, reports a failed
 * write, then offers to open the written file. Each cell goes to the writer as the grid's bytes
 * through one scratch array, so a cell's text is not turned back into a QString first.
 */
#include "common/ExcelExport.h"

#include "common/DataFolder.h"
#include "common/GridModel.h"
#include "common/Messages.h"
#include "common/Opener.h"
#include "common/WholeFile.h"

namespace {

const QString kBreak = QStringLiteral("\r\n\r\n");

bool writeExport(const QString &path, const QString &sheetName, const QList<ExcelHeader> &headers,
                 const GridModel &grid)
{
    return WholeFile::write(path, [&](QIODevice &out) {
        return writeExcel(out, sheetName, headers, grid.rowCount(),
                          [&grid](int row, int column, QByteArray &scratch) {
                              return grid.cellBytes(row, column, scratch);
                          });
    });
}

}  // namespace

void EsportaExcel(const QString &fileName, const QString &sheetName,
                  const QList<ExcelHeader> &headers, const GridModel &grid)
{
    // A negative answer ends the export with nothing written.
    if (!Messages::question(QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi "
                                           "minuti a seconda del numero di schede presenti in archivio.")
                            + kBreak + QStringLiteral("Si vuole esportare i dati adesso?")))
        return;
    const QString path = DataFolder::path() + fileName;
    if (!writeExport(path, sheetName, headers, grid)) {
        Messages::notice(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                        "Accertarsi che il file di Excel non sia già aperto."));
        return;
    }
    // Only a file that was written in full is offered for opening, at the same path.
    if (Messages::question(QStringLiteral("Le schede in archivio sono state esportate con successo.")
                           + kBreak + QStringLiteral("Si vuole aprire il file di Excel?")))
        Opener::open(path);
}
