#include "common/FocusFrame.h"

#include <QLinearGradient>
#include <QPainter>

void FocusFrame::paintEvent(QPaintEvent *)
{
    constexpr int borderWidth = 2;
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    // One gradient over the whole height, so that the sides fade as the top and bottom do.
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(0, m_borderTop);
    fade.setColorAt(1, m_borderBottom);
    const QBrush border(fade);
    const int side = height() - 2 * borderWidth;
    painter.fillRect(0, 0, width(), borderWidth, border);
    painter.fillRect(0, height() - borderWidth, width(), borderWidth, border);
    painter.fillRect(0, borderWidth, borderWidth, side, border);
    painter.fillRect(width() - borderWidth, borderWidth, borderWidth, side, border);
}
