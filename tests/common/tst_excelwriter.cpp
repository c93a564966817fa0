// The spreadsheet export, byte for byte: the workbook declarations, the header and data cells
// marked as text, escaped markup characters, trimmed cells, the code page, and failed writes.
#include "common/ExcelWriter.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

namespace {

using Grid = QList<QStringList>;

// Writes a grid through writeExcel into a memory buffer. The cell callback numbers its columns
// from 1, so column c reads grid[row][c - 1]. A failed write returns a marker text, so a
// comparison fails visibly instead of matching an empty buffer.
QByteArray exported(const QString &sheet, const QList<ExcelHeader> &headers, const Grid &grid)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool written = writeExcel(buffer, sheet, headers, int(grid.size()),
                                    [&](int row, int column) { return grid.at(row).at(column - 1); });
    return written ? buffer.data() : QByteArray("write failed");
}

// The fixed bytes before the sheet name: an HTML page declared as windows-1252 that opens the
// Office workbook block naming the worksheet.
const QByteArray kOpening =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
// The worksheet options that follow the name, ending with the opening of the table, which x:str
// marks as holding text.
const QByteArray kOptions =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]--></head><body><table x:str>";
const QByteArray kClosing = "</table></body></html>";

// The expected header cell: bold, left-aligned, with the given width and the same sdnum attribute
// as the data cells.
QByteArray header(const QByteArray &title, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width)
         + " sdnum=\"1040;0;@\">" + title + "</td>";
}

// The expected data cell: the header's markup without bold and without a width.
QByteArray cell(const QByteArray &text)
{
    return "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + text + "</td>";
}

}  // namespace

class TestExcelWriter : public QObject {
    Q_OBJECT
private slots:
    // Two headers and two rows are compared whole; "Sì" must come out as the single byte 0xEC, not
    // as UTF-8.
    void smallGridExactly()
    {
        const QByteArray bytes = exported(QStringLiteral("Scadenze e Appuntamenti"),
                                          {{QStringLiteral("Data scadenza"), 150},
                                           {QStringLiteral("Impegno assolto"), 200}},
                                          {{"05/03/2031", "No"}, {"06/03/2031", "Sì"}});
        const QByteArray expected =
            kOpening + "<x:Name>Scadenze e Appuntamenti</x:Name>" + kOptions
            + "<tr>" + header("Data scadenza", 150) + header("Impegno assolto", 200) + "</tr>"
            + "<tr>" + cell("05/03/2031") + cell("No") + "</tr>"
            + "<tr>" + cell("06/03/2031") + cell("S\xEC") + "</tr>" + kClosing;
        QCOMPARE(bytes, expected);
        QVERIFY(bytes.endsWith("S\xEC</td></tr></table></body></html>"));
    }

    void cellTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        // Outer blanks, tabs and line ends are dropped, while inner blanks are kept.
        QTest::newRow("trimmed") << " \t 00115540569 \r\n" << QByteArray("00115540569");
        QTest::newRow("inner blanks kept") << "a  b" << QByteArray("a  b");
        QTest::newRow("only blanks") << "   " << QByteArray();
        QTest::newRow("markup escaped") << "<acconto> a & b" << QByteArray("&lt;acconto&gt; a &amp; b");
        // Escaping is applied to whatever the text holds: an existing entity gets its ampersand
        // escaped again.
        QTest::newRow("entity-looking text escaped") << "&lt;" << QByteArray("&amp;lt;");
        QTest::newRow("code page") << "€ 10,00 città" << QByteArray("\x80 10,00 citt\xE0");
        QTest::newRow("character outside the code page") << "a→b" << QByteArray("a?b");
        // Cells are marked as text, so a leading '=' is written as it stands.
        QTest::newRow("formula kept as text") << "=1+1" << QByteArray("=1+1");
        QTest::newRow("quotes as they are") << "\"x\" 'y'" << QByteArray("\"x\" 'y'");
    }
    void cellTexts()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        const QByteArray bytes = exported(QStringLiteral("S"), {{QStringLiteral("T"), 10}}, {{text}});
        QCOMPARE(bytes, kOpening + "<x:Name>S</x:Name>" + kOptions + "<tr>" + header("T", 10) + "</tr>"
                            + "<tr>" + cell(written) + "</tr>" + kClosing);
    }

    void titlesAndSheetNameEscapedNotTrimmed()
    {
        // The sheet name and the titles are escaped and coded like cells, but they keep their
        // outer blanks.
        const QByteArray bytes = exported(QStringLiteral("A&B <1>"), {{QStringLiteral(" Più & <meno> "), 300}}, {});
        QVERIFY(bytes.contains("<x:Name>A&amp;B &lt;1&gt;</x:Name>"));
        QVERIFY(bytes.contains(header(" Pi\xF9 &amp; &lt;meno&gt; ", 300)));
    }

    void emptyRowsAndNoRows()
    {
        const QList<ExcelHeader> headers{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}};
        const QByteArray noRows = exported(QStringLiteral("S"), headers, {});
        // With no rows the output ends with the header row followed by the closing.
        QVERIFY(noRows.endsWith("</tr>" + kClosing));
        QVERIFY(!noRows.contains(cell("")));
        const QByteArray emptyRows = exported(QStringLiteral("S"), headers, Grid(3, {"", ""}));
        const QByteArray emptyRow = "<tr>" + cell("") + cell("") + "</tr>";
        // Each empty row adds one row of empty cells before the closing of the no-rows output, and
        // no line break is written anywhere.
        QCOMPARE(emptyRows, noRows.chopped(kClosing.size()) + emptyRow.repeated(3) + kClosing);
        QVERIFY(!emptyRows.contains('\n') && !emptyRows.contains('\r'));
    }

    // Large exports are written in chunks: none may be lost, doubled or cut at its seam.
    void largeExportWhole()
    {
        const QList<ExcelHeader> headers{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2},
                                         {QStringLiteral("C"), 3}};
        const auto text = [](int row, int column) {
            return QStringLiteral("riga %1 colonna %2 & più").arg(row).arg(column);
        };
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // 60,000 rows of three cells come to more than 8 MiB (checked below), enough to span
        // several chunks.
        const int rows = 60000;
        QVERIFY(writeExcel(buffer, QStringLiteral("S"), headers, rows, text));

        const QByteArray noRows = exported(QStringLiteral("S"), headers, {});
        // The expected bytes start from the no-rows output minus its closing, so only the rows are
        // built by hand here.
        QByteArray expected = noRows.chopped(kClosing.size());
        for (int row = 0; row < rows; ++row) {
            expected += "<tr>";
            for (int column = 1; column <= 3; ++column)
                expected += cell("riga " + QByteArray::number(row) + " colonna " + QByteArray::number(column)
                                 + " &amp; pi\xF9");
            expected += "</tr>";
        }
        expected += kClosing;
        QVERIFY(expected.size() > 8 * 1024 * 1024);
        QVERIFY(buffer.data() == expected);
    }

    // One cell whose bytes outgrow a whole chunk (every character an entity) is written whole.
    void cellLongerThanAChunk()
    {
        const QList<ExcelHeader> headers{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}};
        // 2,097,152 ampersands become five bytes each, 10 MiB in one cell.
        const int ampersands = 2 * 1024 * 1024;
        const auto text = [ampersands](int, int column) {
            // The second column checks that writing carries on correctly after the oversized cell.
            return column == 1 ? QString(ampersands, u'&') : QStringLiteral("è");
        };
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(writeExcel(buffer, QStringLiteral("S"), headers, 1, text));

        const QByteArray noRows = exported(QStringLiteral("S"), headers, {});
        const QByteArray expected = noRows.chopped(kClosing.size()) + "<tr>"
                                    + cell(QByteArray("&amp;").repeated(ampersands)) + cell("\xE8") + "</tr>"
                                    + kClosing;
        QVERIFY(buffer.data() == expected);
    }

    void failedWriteReturnsFalse()
    {
        const auto text = [](int, int) { return QStringLiteral("x"); };
        const QList<ExcelHeader> headers{{QStringLiteral("A"), 1}};

        QByteArray bytes;
        QBuffer readOnly(&bytes);
        readOnly.open(QIODevice::ReadOnly);
        // Writing to a read-only buffer produces a Qt warning; it is declared as expected so that
        // it does not fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ReadOnly device")));
        QVERIFY(!writeExcel(readOnly, QStringLiteral("S"), headers, 2, text));

        // The device takes nothing; a small export sits in the file's own buffer until its flush.
        QFile full(QStringLiteral("/dev/full"));
        QVERIFY(full.open(QIODevice::WriteOnly));
        // The two-row export fails only when its buffered bytes are flushed, so this passes only
        // if writeExcel reports a failed flush; the 200,000-row export fails while it is still
        // writing.
        QVERIFY(!writeExcel(full, QStringLiteral("S"), headers, 2, text));
        QVERIFY(!writeExcel(full, QStringLiteral("S"), headers, 200000, text));
    }
};

// The writer needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestExcelWriter)
#include "tst_excelwriter.moc"
