/*
 * Builds the grid window's panel, buttons, grid view and status line, and runs the grid through
 * its life. The view gets its model on first show, the subclass's fillGrid fills it on each show
 * the program asks for, the export reads what the grid holds, and closing empties it. Fills and
 * exports run under fillWithinMemory, so running out of memory ends in a notice and, for a fill,
 * an emptied grid. fillWithRecords reads a record file into packed records and hands the model a
 * cell routine that numbers rows itself and leaves the other columns to the subclass.
 */
#include "common/GridWindow.h"

#include "common/ExcelExport.h"
#include "common/FillGuard.h"
#include "common/Help.h"
#include "common/ListFrame.h"
#include "common/PointerHints.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/WindowKit.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {

// The height of every grid row in pixels; the vertical header is set not to resize, so rows keep
// it.
constexpr int kRowHeight = 21;

QToolButton *makeButton(QWidget *parent, const char *name, const char *caption, const char *image,
                        QPoint at)
{
    // Every button is 84 by 64 and takes its picture from the SVG resource named after `image`.
    QToolButton *button = WindowKit::makeCaptionedButton(
        parent, QString::fromLatin1(name), QString::fromUtf8(caption),
        QStringLiteral(":/images/%1.svg").arg(QString::fromLatin1(image)), QSize(84, 64));
    button->move(at);
    return button;
}

// The grid meets its model when its window is first shown: setting the model sizes the header
// from the columns, the largest cost of creating a grid window, and the program creates every
// window at start-up to show one of them.
void attachModel(QTableView *view, GridModel *model, const QList<GridColumn> &columns)
{
    // Later shows find the model already attached and leave the column widths as they are.
    if (view->model() == model)
        return;
    view->setModel(model);
    for (int column = 0; column < columns.size(); ++column)
        view->setColumnWidth(column, columns.at(column).width);
}

}  // namespace

GridWindow::GridWindow(const Kind &kind, QWidget *owner) : QDialog(owner), m_kind(kind)
{
    m_grid = new GridModel(kind.columns, this);
    createControls();
    setUpPointerHints();
}

void GridWindow::createControls()
{
    const ListFrame frame = makeListFrame(this, m_kind.caption, m_kind.banner);
    panContainer = frame.panel;
    imgLogo = frame.banner;
    QWidget *panel = panContainer;

    icoHand = WindowKit::makePicture(panel, QStringLiteral("icoHand"), QStringLiteral("Mano"),
                                     QStringLiteral(":/images/griglia_mano.svg"), QRect(20, 86, 40, 40));
    cmdEsporta = makeButton(panel, "cmdEsporta", "Esporta", "termario_esporta", QPoint(66, 74));
    cmdGuida = makeButton(panel, "cmdGuida", "Guida", "termario_guida", QPoint(678, 74));
    cmdEsci = makeButton(panel, "cmdEsci", "Esci", "termario_esci", QPoint(768, 74));

    grdRecords = new QTableView(panel);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setAccessibleName(m_kind.caption.trimmed());
    grdRecords->setGeometry(10, 146, 842, 378);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Double-click, the edit key or any typed key starts an edit, but only cells of editable
    // columns accept one, as GridModel::flags decides.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    if (auto *corner = grdRecords->findChild<QAbstractButton *>())  // the select-all corner
        corner->setAccessibleName(QStringLiteral("Seleziona tutte le celle"));

    shpInfo = new QFrame(panel);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(0, 532, 862, 28);
    panInfo = WindowKit::makeLabel(shpInfo, QStringLiteral("panInfo"),
                                   QStringLiteral("Esportazione archivio in Microsoft Excel."),
                                   QRect(12, 4, 838, 20));

    connect(cmdEsporta, &QToolButton::clicked, this, &GridWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &GridWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &GridWindow::cmdEsciClick);
}

void GridWindow::setUpPointerHints()
{
    PointerHints::setHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    PointerHints::setHint(cmdGuida, panInfo,
                          QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    PointerHints::setHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    // Passing over the window's empty areas or the grid's cells clears the status line that a
    // button's hint set.
    for (QWidget *background : {static_cast<QWidget *>(this), static_cast<QWidget *>(panContainer),
                                static_cast<QWidget *>(shpInfo), static_cast<QWidget *>(imgLogo),
                                static_cast<QWidget *>(grdRecords->viewport())})
        PointerHints::clearOver(background, panInfo);
}

QList<ExcelHeader> GridWindow::exportHeaders() const
{
    QList<ExcelHeader> headers;
    // Starts at 1 because column 0 is "N.", which the export never writes, so export header i
    // belongs to grid column i + 1.
    for (qsizetype index = 1; index < m_kind.columns.size(); ++index) {
        const GridColumn &column = m_kind.columns.at(index);
        headers.append({column.exportHeader.isEmpty() ? column.header : column.exportHeader, column.exportWidth});
    }
    return headers;
}

bool GridWindow::fillWithRecords(const QString &path, int recordSize, QList<FieldSpec> fields,
                                 const RecordCell &cellOf)
{
    PackedRecords records(std::move(fields));
    bool whole = true;
    // A read error ends the fill early but keeps every record read before it; the caller learns of
    // it from the false result.
    try {
        readRecords(path, recordSize, records);
    } catch (const ArchiveError &) {
        whole = false;
    }
    // Gives back the spare room the list grew into, which for a year of records can be large.
    records.squeeze();
    // With no record the model is left as it is, which after closeEvent or in a new window means
    // its EmptyRows blank rows.
    if (!records.isEmpty()) {
        m_grid->setRecords(std::move(records), [cellOf](const PackedRecords &kept, int record, int column,
                                                        QByteArray &scratch) {
            // Column 0 numbers a record by its place among those read; a sort does not change that
            // place, so each number moves with its row.
            return column == 0 ? recordNumber(record, scratch) : cellOf(kept, record, column, scratch);
        });
    }
    return whole;
}

QByteArrayView GridWindow::recordNumber(int record, QByteArray &scratch)
{
    // Record 0 shows as "1".
    scratch.setNum(record + 1);
    return scratch;
}

void GridWindow::showEvent(QShowEvent *event)
{
    attachModel(grdRecords, m_grid, m_kind.columns);
    QDialog::showEvent(event);
    // Each show the program asks for refills from the file, so the grid shows the archive as it is
    // now. Running out of memory clears the grid back to its empty rows.
    if (!event->spontaneous())  // a restore after minimising keeps the grid and its edits
        fillWithinMemory([this] { fillGrid(); }, [this] { m_grid->clear(); });
}

void GridWindow::closeEvent(QCloseEvent *event)
{
    m_grid->clear();  // the records, maybe a whole year of them, and the edits go with the window
    QDialog::closeEvent(event);
}

void GridWindow::cmdEsportaClick()
{
    // No release is passed, so a failed export leaves the grid and its edits as they were;
    // FillKind::Export makes the notice speak of exporting.
    fillWithinMemory([this] { EsportaExcel(m_kind.exportFile, m_kind.exportSheet, exportHeaders(), *m_grid); }, {},
                     FillKind::Export);
}

void GridWindow::cmdGuidaClick() { Help::show(this, m_kind.helpTopic); }

void GridWindow::cmdEsciClick() { close(); }
