#pragma once
// The grid window: records of a file shown as a grid of texts, exported to a spreadsheet file.
// A window kind gives its caption, banner, columns, export file and sheet, help topic and how
// it fills the grid.
#include "common/ExcelWriter.h"
#include "common/GridModel.h"

#include <QDialog>

class QFrame;
class QLabel;
class QTableView;
class QToolButton;

class GridWindow : public QDialog {
    Q_OBJECT
public:
    QFrame *panContainer;
    QLabel *imgLogo;
    QLabel *icoHand;
    QToolButton *cmdEsporta;
    QToolButton *cmdGuida;
    QToolButton *cmdEsci;
    QTableView *grdRecords;
    QFrame *shpInfo;
    QLabel *panInfo;  // status line

    GridModel *grid() const { return m_grid; }

public slots:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    struct Kind {
        QString caption;
        QString banner;  // picture resource
        QList<GridColumn> columns;
        QString exportFile;
        QString exportSheet;
        QString helpTopic;
    };
    GridWindow(const Kind &kind, QWidget *owner);

    // Fills the grid when the window is shown.
    virtual void fillGrid() = 0;
    // The bytes of grid column `column` (1 and after) of record `record` of `records`, as
    // GridModel::CellBytes gives them.
    using RecordCell = std::function<QByteArrayView(const PackedRecords &records, int record, int column,
                                                    QByteArray &scratch)>;
    // Fills the grid with the records of the file at `path`, one row each in file order, each
    // record cut down to `fields`: "N." numbers them from 1 and `cellOf` gives the columns after
    // it. A file with no record leaves the empty rows. False when the file could not be read to
    // its end; the rows read before stay.
    bool fillWithRecords(const QString &path, int recordSize, QList<FieldSpec> fields, const RecordCell &cellOf);
    // The "N." cell of a record row: the record's place among the records kept, from 1.
    static QByteArrayView recordNumber(int record, QByteArray &scratch);

    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // the grid goes back to its empty rows

private:
    void createControls();
    void setUpPointerHints();
    QList<ExcelHeader> exportHeaders() const;

    Kind m_kind;
    GridModel *m_grid;
};

// The columns of a grid window: "N.", the row number that is never exported, then the grid column
// of each entry of a window's column table, which holds it as `column`.
template <typename Entry>
QList<GridColumn> numberedColumns(const QList<Entry> &table)
{
    QList<GridColumn> columns = {{QStringLiteral("colNum"), QStringLiteral("N."), 60, 0, false}};
    for (const Entry &entry : table)
        columns.append(entry.column);
    return columns;
}
