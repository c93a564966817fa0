#pragma once
// The frame shown around an edit box while it has the focus: a rectangle a little larger than the
// box and behind it, filled with one colour, with a border that fades from one colour at its top
// to another at its bottom. The colours come from the style file (qproperty-fill,
// qproperty-borderTop, qproperty-borderBottom); a window without a rule for its frames shows a
// plain yellow border.
#include <QColor>
#include <QFrame>

class FocusFrame : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor fill MEMBER m_fill)
    Q_PROPERTY(QColor borderTop MEMBER m_borderTop)
    Q_PROPERTY(QColor borderBottom MEMBER m_borderBottom)

public:
    explicit FocusFrame(QWidget *parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
    QColor m_borderTop = Qt::yellow;
    QColor m_borderBottom = Qt::yellow;
};
