#pragma once
// The lines of a list window as a model: kept in list order, shown in a fixed-pitch font, each
// as wide as a long line so that the list scrolls sideways instead of cutting it.
#include <QAbstractListModel>
#include <QFont>
#include <QStringList>

class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject *parent = nullptr);

    // Replaces every line; the lines are sorted once, in list order.
    void setLines(QStringList lines);
    void clear();
    const QStringList &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    static constexpr int ItemWidth = 1600;

private:
    QStringList m_lines;
    QFont m_font;
};
