#include "common/GridModel.h"

#include "common/Cp1252.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

GridModel::GridModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
    setCells(EmptyRows, {});
}

namespace {

QByteArrayView encoded(QStringView text, QByteArray &scratch)
{
    scratch.resize(0);
    Cp1252::encodeInto(scratch, text);
    return scratch;
}

}  // namespace

QString GridModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return {};
    if (!hasRecordRows())
        return m_cells.at(cellIndex(row, column));
    const int source = sourceRow(row);
    const auto edited = m_edits.constFind(cellIndex(source, column));
    if (edited != m_edits.constEnd())
        return *edited;
    if (m_cellBytes) {
        QByteArray scratch;
        return Cp1252::decode(m_cellBytes(m_packed, source, column, scratch));
    }
    return m_decode(m_packed.field(source, 0).data(), source, column);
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
    if (m_cellBytes)
        return m_cellBytes(m_packed, source, column, scratch);
    return encoded(m_decode(m_packed.field(source, 0).data(), source, column), scratch);
}

void GridModel::clearRows()
{
    m_cells.clear();
    m_decode = {};
    m_packed = {};
    m_cellBytes = {};
    m_edits.clear();
    m_order.clear();
}

void GridModel::setCells(int rows, QList<QString> cells)
{
    beginResetModel();
    clearRows();
    m_rows = std::max(rows, 0);
    m_cells = std::move(cells);
    m_cells.resize(qsizetype(m_rows) * m_columns.size());
    endResetModel();
}

void GridModel::setRecords(QByteArray records, int recordSize, CellDecoder decode)
{
    // Each record is kept whole, as the one piece of a packed record with no field.
    PackedRecords whole{QList<FieldSpec>()};
    for (qsizetype at = 0; at + recordSize <= records.size(); at += recordSize)
        whole.append(records.constData() + at, QByteArrayView(records.constData() + at, recordSize));
    beginResetModel();
    clearRows();
    m_rows = int(whole.size());
    m_packed = std::move(whole);
    m_decode = std::move(decode);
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
    QCollator collator;  // the system locale, as the user reads the texts
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per row, so that the sort compares bytes instead of asking the locale again
    // at every comparison.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(m_rows));
    for (int row = 0; row < m_rows; ++row)
        keys.push_back(collator.sortKey(cell(row, column)));
    QList<int> order(m_rows);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; });

    if (hasRecordRows()) {
        // Record rows stay where they are: the grid shows them in the new order, each row
        // decoded from its own record, its number included.
        beginResetModel();
        for (int &row : order)
            row = sourceRow(row);
        m_order = std::move(order);
        endResetModel();
        return;
    }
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
