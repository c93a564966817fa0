/*
 * Serves the lines of a list view, sorted through ListOrder each time they are replaced, together
 * with their font, colour and size.
 */
#include "common/LineListModel.h"

#include "common/ListOrder.h"

#include <QColor>
#include <QFontMetrics>
#include <QSize>

LineListModel::LineListModel(QObject *parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Courier New"), 12)
{
}

void LineListModel::setLines(QStringList lines)
{
    // The lines are sorted before the reset begins, so views never see the unsorted rows.
    ListOrder::sort(lines);
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineListModel::clear() { setLines({}); }

int LineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_lines.at(index.row());
    case Qt::FontRole:
        return m_font;
    case Qt::ForegroundRole:
        return QColor(Qt::black);
    case Qt::SizeHintRole:
        // Every row gets the same size: ItemWidth wide, and the font's height plus 4 tall.
        return QSize(ItemWidth, QFontMetrics(m_font).height() + 4);
    default:
        return {};
    }
}
