#pragma once
// The spreadsheet export: an HTML table preceded by the workbook declarations that spreadsheet
// programs read, written as one run of Windows-1252 text without line breaks.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

struct ExcelHeader {
    QString title;
    int width;  // written as the header cell's width attribute
};

// The text of data cell (row, column); rows count from 0, columns from 1, like the grid columns
// after "N.".
using ExcelCell = std::function<QString(int row, int column)>;

// Writes the whole file to `out`: the sheet name, one header cell per entry of `headers`, then
// `rows` rows of headers.size() cells each, every cell's text trimmed. Texts are written as
// stored: "<", ">" and "&" are escaped so that no spreadsheet reads them as markup, and every
// cell carries the text number format so that none is read as a number or a formula.
// Returns false when a write fails.
bool writeExcel(QIODevice &out, const QString &sheetName, const QList<ExcelHeader> &headers,
                int rows, const ExcelCell &cell);

// The bytes of data cell (row, column) in Windows-1252, the file's code page: a view of bytes kept
// elsewhere, or of `scratch`, which the cell may fill.
using ExcelCellBytes = std::function<QByteArrayView(int row, int column, QByteArray &scratch)>;
// The same file from cells given as bytes, which go into it as they are, trimmed and escaped:
// what a grid of records exports without making a text of every cell.
bool writeExcel(QIODevice &out, const QString &sheetName, const QList<ExcelHeader> &headers,
                int rows, const ExcelCellBytes &cell);
