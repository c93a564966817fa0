#pragma once
// Pictures of the resources, drawn when they are first painted rather than when their window is
// created: the program creates all its windows at start-up and shows one. A drawn picture is
// kept for the whole run, by resource and size, so that every window showing it shares it.
#include <QIcon>
#include <QLabel>
#include <QSize>
#include <QString>

namespace Picture {

// An icon that draws `resource` (SVG or PNG) only when a button paints it, through the shared
// pictures.
QIcon icon(const QString &resource);

}  // namespace Picture

// A label showing `resource` drawn to fit `size`, keeping its proportions, as QIcon draws it;
// the picture is drawn on the label's first paint.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget *parent, const QString &resource, QSize size);

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_resource;
    QSize m_size;
};
