// The grid model of the grid windows: record rows decoded on demand, sorted by a column with the
// row number travelling along, edits kept in the model.
#include "common/GridModel.h"

#include <QtTest>

namespace {

constexpr int kRecordSize = 4;

// Records of four bytes, each kept whole; column 1 shows a record's text, column 2 is editable.
GridModel *recordGrid(QObject *parent, const QByteArray &records)
{
    auto *grid = new GridModel({{"colNum", "N.", 60, 0, false}, {"colTesto", "Testo", 100, 100, false},
                                {"colEsito", "Esito", 100, 100, true}},
                               parent);
    PackedRecords kept;  // no field: a record's bytes are its one extra piece
    for (qsizetype at = 0; at + kRecordSize <= records.size(); at += kRecordSize)
        kept.append(records.constData() + at, QByteArrayView(records.constData() + at, kRecordSize));
    grid->setRecords(std::move(kept), [](const PackedRecords &records, int record, int column,
                                         QByteArray &scratch) -> QByteArrayView {
        switch (column) {
        case 0: return scratch = QByteArray::number(record + 1);
        case 1: return records.field(record, 0).trimmed();
        default: return {};
        }
    });
    return grid;
}

QStringList column(const GridModel *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts.append(grid->cell(row, column));
    return texts;
}

}  // namespace

class TestGridModel : public QObject {
    Q_OBJECT
private slots:
    void aNewGridShowsEmptyRows()
    {
        GridModel grid({{"colNum", "N.", 60, 0, false}});
        QCOMPARE(grid.rowCount(), GridModel::EmptyRows);
        QCOMPARE(grid.cell(0, 0), QString());
    }

    // The sort ignores letter case; each row keeps its number and its edits.
    void sortedRecordRowsKeepTheirNumbersAndEdits()
    {
        QObject owner;
        GridModel *grid = recordGrid(&owner, "beta" "Alfa" "gamm");
        QVERIFY(grid->setData(grid->index(0, 2), QStringLiteral("fatto"), Qt::EditRole));
        QVERIFY(!grid->setData(grid->index(0, 1), QStringLiteral("x"), Qt::EditRole));  // read-only

        grid->sortRows(1);
        QCOMPARE(column(grid, 1), QStringList({"Alfa", "beta", "gamm"}));
        QCOMPARE(column(grid, 0), QStringList({"2", "1", "3"}));
        QCOMPARE(column(grid, 2), QStringList({"", "fatto", ""}));

        // An edit made after the sort belongs to the record on that row.
        QVERIFY(grid->setData(grid->index(2, 2), QStringLiteral("rinviato"), Qt::EditRole));
        grid->sortRows(0);
        QCOMPARE(column(grid, 1), QStringList({"beta", "Alfa", "gamm"}));
        QCOMPARE(column(grid, 2), QStringList({"fatto", "", "rinviato"}));
    }

    void textRowsSortTheSameWay()
    {
        GridModel grid({{"colNum", "N.", 60, 0, false}, {"colTesto", "Testo", 100, 100, false}});
        grid.setCells(3, {"1", "beta", "2", "Alfa", "3", "gamma"});
        grid.sortRows(1);
        QCOMPARE(column(&grid, 1), QStringList({"Alfa", "beta", "gamma"}));
        QCOMPARE(column(&grid, 0), QStringList({"2", "1", "3"}));
    }

    // Rows sharing a text keep the order they had, however many share it.
    void rowsWithTheSameTextKeepTheirOrder()
    {
        GridModel grid({{"colNum", "N.", 60, 0, false}, {"colCodice", "Codice", 100, 100, false}});
        grid.setCells(6, {"1", "0312", "2", "0105", "3", "0312", "4", "0105", "5", "0200", "6", "0105"});
        grid.sortRows(1);
        QCOMPARE(column(&grid, 1), QStringList({"0105", "0105", "0105", "0200", "0312", "0312"}));
        QCOMPARE(column(&grid, 0), QStringList({"2", "4", "6", "5", "1", "3"}));
    }
};

QTEST_MAIN(TestGridModel)
#include "tst_gridmodel.moc"
