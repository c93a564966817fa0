#include "common/GridModel.h"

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

QString GridModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns.size())
        return {};
    if (m_recordSize == 0)
        return m_cells.at(cellIndex(row, column));
    const int source = sourceRow(row);
    const auto edited = m_edits.constFind(cellIndex(source, column));
    if (edited != m_edits.constEnd())
        return *edited;
    return m_decode(m_records.constData() + qsizetype(source) * m_recordSize, source, column);
}

void GridModel::setCells(int rows, QList<QString> cells)
{
    beginResetModel();
    m_rows = std::max(rows, 0);
    m_cells = std::move(cells);
    m_cells.resize(qsizetype(m_rows) * m_columns.size());
    m_records.clear();
    m_recordSize = 0;
    m_decode = {};
    m_edits.clear();
    m_order = {};  // clear() would keep its room
    endResetModel();
}

void GridModel::setRecords(QByteArray records, int recordSize, CellDecoder decode)
{
    beginResetModel();
    m_rows = int(records.size() / recordSize);
    m_records = std::move(records);
    m_recordSize = recordSize;
    m_decode = std::move(decode);
    m_cells.clear();
    m_edits.clear();
    m_order = {};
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

    if (m_recordSize > 0) {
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
    if (m_recordSize == 0)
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
