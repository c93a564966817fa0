#pragma once
// The cells of a grid window as a model: string cells, read-only or editable by column. What is
// typed into an editable cell stays in the model, for an export from the same window, and never
// reaches the archive.
#include "common/PackedRecords.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

struct GridColumn {
    QString name;     // colNum, colData, ...
    QString header;   // the title over the column, also the export's unless exportHeader says
    int width;        // on screen
    int exportWidth;  // in the export's header cell (column 0, "N.", is never exported)
    bool editable;
    QString exportHeader = {};  // the export's title where it differs from the header
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A new grid, and a grid whose file holds no record, shows this many empty rows.
    static constexpr int EmptyRows = 10;

    explicit GridModel(QList<GridColumn> columns, QObject *parent = nullptr);

    const QList<GridColumn> &columns() const { return m_columns; }
    QString cell(int row, int column) const;
    // The same cell in Windows-1252, as the export writes it: a view of bytes the model keeps, or
    // of `scratch`, which it may fill; valid until the model or `scratch` changes.
    QByteArrayView cellBytes(int row, int column, QByteArray &scratch) const;

    // Back to the empty rows of a new grid, with every record and edit let go.
    void clear() { setCells(EmptyRows, {}); }
    // Replaces every row: `rows` rows whose cells, row after row, are `cells` (missing cells
    // are empty).
    void setCells(int rows, QList<QString> cells);

    // The bytes, in Windows-1252, of a cell of a packed record row: `record` is the record's place
    // among `records` (from 0), which a sort does not change. A view of the records' bytes, or of
    // `scratch` where the routine puts a cell together.
    using CellBytes = std::function<QByteArrayView(const PackedRecords &records, int record, int column,
                                                   QByteArray &scratch)>;
    // Replaces every row by the records held in `records`, one row each, in their order. A cell
    // is decoded from the bytes kept when it is shown, and copied from them when it is exported:
    // a grid of a whole year fills about as fast as the file is read.
    void setRecords(PackedRecords records, CellBytes cellBytes);
    // Reorders the rows so that `column`'s texts ascend, compared by the locale ignoring letter
    // case; every other cell moves with its row.
    void sortRows(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool hasRecordRows() const { return bool(m_cellBytes); }
    // Empties every kind of row, edits and order included, without telling the views.
    void clearRows();
    qsizetype cellIndex(int row, int column) const { return qsizetype(row) * m_columns.size() + column; }
    // The record shown in record-row `row`: its own place until a sort reorders the view.
    int sourceRow(int row) const { return m_order.isEmpty() ? row : m_order.at(row); }

    QList<GridColumn> m_columns;
    int m_rows = 0;
    QList<QString> m_cells;  // text rows: row after row
    // Record rows: the records' bytes, how a cell is read from them, and the edited cells.
    PackedRecords m_packed;
    CellBytes m_cellBytes;
    QHash<qsizetype, QString> m_edits;  // by record and column
    QList<int> m_order;                 // after a sort, the record each row shows
};
