#pragma once
// The export of a grid window: asks, writes the spreadsheet file into the data folder, offers to
// open it. An earlier file of the same name is replaced only by a complete new one.
#include "common/ExcelWriter.h"

class GridModel;

void EsportaExcel(const QString &fileName, const QString &sheetName,
                  const QList<ExcelHeader> &headers, const GridModel &grid);
