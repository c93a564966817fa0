/*
 * Holds a grid's cells in one of two forms: text rows, a flat list of strings row after row, or
 * record rows, which are packed records read through a CellBytes routine, with typed cells kept
 * apart in m_edits. Every reader first asks hasRecordRows. For record rows it then maps the shown
 * row through m_order to its record. setCells and setRecords each reset the model and, through
 * clearRows, drop the other form along with its edits and order. A sort moves the strings of text
 * rows but only rewrites m_order for record rows.
 */
#include "common/GridModel.h"

#include "common/Cp1252.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The place of each text in the order of the system locale ignoring letter case, as the user
// reads the texts; texts the locale finds equal share their place. One sort key a text, so that
// the sort compares bytes instead of asking the locale again at every comparison.
std::vector<int> collatedPlaces(const QStringList &texts)
{
    // Example: the texts "b", "A", "a" sort to "A" and "a", in either order, then "b". The tie
    // gives both of the first two place 0, and "b" takes place 2, its index in the sorted list.
    // Places can skip numbers yet still order the texts.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        keys.push_back(collator.sortKey(text));
    std::vector<int> ascending(keys.size());
    std::iota(ascending.begin(), ascending.end(), 0);
    const auto keyOf = [&keys](int text) -> const QCollatorSortKey & { return keys[std::size_t(text)]; };
    // Texts the locale finds equal may come out of this sort in any order; the loop below gives
    // them one place, so the stable sort in sortRows keeps their rows' order.
    std::sort(ascending.begin(), ascending.end(), [&](int a, int b) { return keyOf(a).compare(keyOf(b)) < 0; });
    std::vector<int> place(keys.size());
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        const bool tied = i > 0 && keyOf(ascending[i - 1]).compare(keyOf(ascending[i])) == 0;
        place[std::size_t(ascending[i])] = tied ? place[std::size_t(ascending[i - 1])] : int(i);
    }
    return place;
}

QByteArrayView encoded(QStringView text, QByteArray &scratch)
{
    // Emptied first so the view holds only this cell's bytes; it stays valid until the caller
    // reuses `scratch`.
    scratch.resize(0);
    Cp1252::encodeInto(scratch, text);
    return scratch;
}

}  // namespace

GridModel::GridModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    setCells(EmptyRows, {});
}

QString GridModel::cell(int row, int column) const
{
    // An out-of-range row or column gives an empty text rather than reading past the rows or
    // columns.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return {};
    if (!hasRecordRows())
        return m_cells.at(cellIndex(row, column));
    const int source = sourceRow(row);
    // An edit is found by record rather than by shown row and wins over the record's bytes, so it
    // follows its record through any sort.
    const auto edited = m_edits.constFind(cellIndex(source, column));
    if (edited != m_edits.constEnd())
        return *edited;
    QByteArray scratch;
    return Cp1252::decode(m_cellBytes(m_packed, source, column, scratch));
}

QByteArrayView GridModel::cellBytes(int row, int column, QByteArray &scratch) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return {};
    if (!hasRecordRows())
        return encoded(m_cells.at(cellIndex(row, column)), scratch);
    const int source = sourceRow(row);
    const auto edited = m_edits.constFind(cellIndex(source, column));
    if (edited != m_edits.constEnd())
        return encoded(*edited, scratch);
    // The view may point into m_packed or into the caller's scratch, so it lasts only while both
    // stay unchanged.
    return m_cellBytes(m_packed, source, column, scratch);
}

void GridModel::clearRows()
{
    m_cells.clear();
    m_packed = {};
    m_cellBytes = {};
    m_edits.clear();
    m_order = {};  // clear() would keep its room
}

void GridModel::setCells(int rows, QList<QString> cells)
{
    beginResetModel();
    clearRows();
    // A negative count becomes 0. The cells are then cut, or padded with empty strings, to rows
    // times columns, so cellIndex never leaves the list. Example: 10 rows of 5 columns from an
    // empty list give 50 empty cells.
    m_rows = std::max(rows, 0);
    m_cells = std::move(cells);
    m_cells.resize(qsizetype(m_rows) * m_columns.size());
    endResetModel();
}

void GridModel::setRecords(PackedRecords records, CellBytes cellBytes)
{
    beginResetModel();
    clearRows();
    m_rows = int(records.size());
    m_packed = std::move(records);
    m_cellBytes = std::move(cellBytes);
    endResetModel();
}

void GridModel::sortRows(int column)
{
    if (column < 0 || column >= m_columns.size())
        return;
    // Rows share their texts (a year holds a few thousand dates and times): each distinct text
    // gets its place in the order once, and the rows are sorted by that number.
    QHash<QString, int> distinct;
    QStringList texts;
    std::vector<int> textOfRow;
    textOfRow.reserve(std::size_t(m_rows));
    // cell() reads each row as it is shown now, so sorting an already sorted grid starts from the
    // order on screen.
    for (int row = 0; row < m_rows; ++row) {
        const QString text = cell(row, column);
        auto found = distinct.constFind(text);
        if (found == distinct.cend()) {
            found = distinct.insert(text, int(texts.size()));
            texts.append(text);
        }
        textOfRow.push_back(*found);
    }
    const std::vector<int> place = collatedPlaces(texts);
    // The stable sort keeps rows whose texts share a place in their present order, so sorting by
    // one column and then another keeps the first order within ties.
    QList<int> order(m_rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return place[std::size_t(textOfRow[std::size_t(a)])] < place[std::size_t(textOfRow[std::size_t(b)])];
    });

    if (hasRecordRows()) {
        // Record rows stay where they are: the grid shows them in the new order, each row
        // decoded from its own record, its number included.
        beginResetModel();
        // Shown rows become records here; composing with the old m_order keeps a second sort
        // relative to what the user sees.
        for (int &row : order)
            row = sourceRow(row);
        m_order = std::move(order);
        endResetModel();
        return;
    }
    // Text rows are rebuilt in the new order; setCells drops the moved-from list and resets the
    // views.
    const qsizetype width = m_columns.size();
    QList<QString> sorted;
    sorted.reserve(m_cells.size());
    for (int row : order)
        for (qsizetype c = 0; c < width; ++c)
            sorted.append(std::move(m_cells[row * width + c]));  // a copy would touch every string
    setCells(m_rows, std::move(sorted));
}

int GridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return cell(index.row(), index.column());
    return {};
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only editable columns take edits. In record rows the text goes to m_edits under the record's
    // own index, and the packed bytes stay untouched.
    if (!index.isValid() || role != Qt::EditRole || !m_columns.at(index.column()).editable)
        return false;
    if (!hasRecordRows())
        m_cells[cellIndex(index.row(), index.column())] = value.toString();
    else
        m_edits.insert(cellIndex(sourceRow(index.row()), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_columns.at(index.column()).editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_columns.size())
        return m_columns.at(section).header;
    return QAbstractTableModel::headerData(section, orientation, role);
}
