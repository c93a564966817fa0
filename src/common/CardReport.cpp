#include "common/CardReport.h"

#include "common/Modal.h"
#include "common/PrintOut.h"
#include "common/WindowKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSvgRenderer>
#include <algorithm>

namespace {

const QColor kDarkOrange(0xE8, 0x73, 0x1A);
const QColor kTeal(0x1F, 0x8A, 0x8A);
const QColor kLineGrey(0x55, 0x55, 0x55);

constexpr qreal kTextInsetMm = 1.0;  // space between a box's left edge and its text
constexpr qreal kLineWidthMm = 0.3;

// Paints in millimetres from the top-left corner of the printable area, in device units, so
// that point sizes of fonts keep their meaning on every device.
class CardPainter {
public:
    explicit CardPainter(QPagedPaintDevice *device)
        : m_painter(device),
          m_xScale(device->logicalDpiX() / 25.4),
          m_yScale(device->logicalDpiY() / 25.4)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::TextAntialiasing);
    }

    bool isActive() const { return m_painter.isActive(); }

    QRectF box(qreal left, qreal top, qreal width, qreal height) const
    {
        return {left * m_xScale, top * m_yScale, width * m_xScale, height * m_yScale};
    }

    void picture(const QRectF &area, const QString &resource)
    {
        m_painter.fillRect(area, Qt::white);  // the logo is not transparent
        QSvgRenderer renderer(resource);
        renderer.render(&m_painter, area);
    }

    void horizontalLine(qreal left, qreal top, qreal width)
    {
        m_painter.setPen(QPen(kLineGrey, kLineWidthMm * m_yScale));
        m_painter.drawLine(QPointF(left * m_xScale, top * m_yScale),
                           QPointF((left + width) * m_xScale, top * m_yScale));
    }

    // One line of text in its box: never wrapped, cut at the box's right edge.
    void text(const QRectF &area, const QString &content, int pointSize, const QColor &colour,
              const QColor &fill, Qt::Alignment horizontal)
    {
        if (fill.isValid())
            m_painter.fillRect(area, fill);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(pointSize);
        m_painter.setFont(font);
        m_painter.setPen(colour);
        const QRectF inner = horizontal == Qt::AlignLeft
                                 ? area.adjusted(kTextInsetMm * m_xScale, 0, 0, 0)
                                 : area;
        const QString shown = cutAtWidth(content, QFontMetricsF(font, m_painter.device()), inner.width());
        m_painter.save();
        m_painter.setClipRect(area);
        m_painter.drawText(inner, int(horizontal) | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        m_painter.restore();
    }

private:
    // The characters that begin inside `width`: the last of them may cross the edge and is
    // clipped there, the rest never reach the page.
    static QString cutAtWidth(const QString &text, const QFontMetricsF &metrics, qreal width)
    {
        if (metrics.horizontalAdvance(text) <= width)
            return text;
        qsizetype kept = 0;
        while (kept < text.size() && metrics.horizontalAdvance(text.left(kept)) < width) {
            ++kept;
            if (kept < text.size() && text.at(kept).isLowSurrogate())
                ++kept;  // never split a character in two
        }
        return text.left(kept);
    }

    QPainter m_painter;
    qreal m_xScale;
    qreal m_yScale;
};

void setCardPageLayout(QPagedPaintDevice *device)
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

constexpr qreal kRowTopMm = 24;
constexpr qreal kRowStepMm = 10;
constexpr qreal kRowHeightMm = 6;

}  // namespace

bool paintScheda(QPagedPaintDevice *device, const Scheda &card)
{
    setCardPageLayout(device);
    CardPainter page(device);
    if (!page.isActive())
        return false;  // the device refused to paint (QPainter has already said why)

    page.picture(page.box(3, 3, 17, 13), QStringLiteral(":/images/scheda_logo.svg"));
    page.text(page.box(23, 3, 165, 9), card.title, 16, Qt::white, kDarkOrange, Qt::AlignHCenter);
    page.horizontalLine(23, 16, 165);

    for (size_t index = 0; index < card.rows.size(); ++index) {
        const qreal top = kRowTopMm + kRowStepMm * qreal(index);
        const SchedaRow &row = card.rows[index];
        page.text(page.box(3, top, 52, kRowHeightMm), row.label, 9, Qt::white, kTeal, Qt::AlignLeft);
        page.text(page.box(60, top, 128, kRowHeightMm), row.value, 10, Qt::black, QColor(), Qt::AlignLeft);
    }

    page.horizontalLine(3, 265, 185);
    page.text(page.box(3, 269, 185, 6), card.footer, 10, Qt::white, kDarkOrange, Qt::AlignHCenter);
    return true;
}

void printScheda(QWidget *owner, const Scheda &card)
{
    QPrinter printer(QPrinter::HighResolution);
    setCardPageLayout(&printer);
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, owner);
    if (Modal::show(&dialog) == QDialog::Accepted)
        PrintOut::print(printer, [&card](QPagedPaintDevice *device) { return paintScheda(device, card); });
}

void previewScheda(QWidget *owner, const Scheda &card)
{
    QPrinter printer(QPrinter::HighResolution);
    setCardPageLayout(&printer);
    QPrintPreviewDialog dialog(&printer, owner);
    // The preview paints its pages onto the printer, and so does its print button.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&card](QPrinter *target) {
        PrintOut::print(*target, [&card](QPagedPaintDevice *device) { return paintScheda(device, card); });
    });
    if (auto *preview = dialog.findChild<QPrintPreviewWidget *>())
        preview->setZoomFactor(1.0);
    // Large enough to read the whole width of the card at 100 %.
    if (const QScreen *screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(std::min(area.width() * 9 / 10, 1000), area.height() * 9 / 10);
        WindowKit::centreOnScreen(&dialog);
    }
    Modal::show(&dialog);
}
