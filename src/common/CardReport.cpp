/*
 * Paints a one-page A4 card onto any paged device: a logo, a title band, one label and value row
 * per entry of the card's rows, and a footer band. It can send the card to a chosen printer or
 * show it in a preview dialog. CardPainter turns millimetres into device units so that the same
 * layout code serves a printer, a PDF or a preview page. printScheda, the preview's two views and
 * its print tool all draw through paintScheda, which sets the page layout before it opens the
 * painter. The preview's two views share one printer, and showPosition keeps the zoom label, page
 * label and page buttons in step after each change to the preview.
 */
#include "common/CardReport.h"

#include "common/Modal.h"
#include "common/Picture.h"
#include "common/PrintOut.h"
#include "common/WindowKit.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolBar>
#include <algorithm>

namespace {

const QColor kDarkOrange(0xE8, 0x73, 0x1A);
const QColor kTeal(0x1F, 0x8A, 0x8A);
const QColor kLineGrey(0x55, 0x55, 0x55);

// Applied only to left-aligned text, so centred text keeps the whole box to centre in.
constexpr qreal kTextInsetMm = 1.0;  // space between a box's left edge and its text
// Converted with the vertical scale, so a pen on a device with unequal dpi takes its width from
// the vertical dpi.
constexpr qreal kLineWidthMm = 0.3;

// Paints in millimetres from the top-left corner of the printable area, in device units, so
// that point sizes of fonts keep their meaning on every device.
class CardPainter {
public:
    // Each scale is device units per millimetre; at a logical 600 dpi it is 600 / 25.4 ≈ 23.6, so
    // box(3, 3, 17, 13) starts about 71 units from the printable area's corner.
    explicit CardPainter(QPagedPaintDevice *device)
        : m_painter(device),
          m_xScale(device->logicalDpiX() / 25.4),
          m_yScale(device->logicalDpiY() / 25.4)
    {
        // When the painter fails to open, the render hints are not set and isActive reports false,
        // which paintScheda checks before drawing.
        if (!m_painter.isActive())
            return;  // the device refused; the card is not painted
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
        // With AlignLeft the text starts 1 mm inside the box; centred text uses the full box so
        // that the inset does not push it off centre.
        const QRectF inner = horizontal == Qt::AlignLeft
                                 ? area.adjusted(kTextInsetMm * m_xScale, 0, 0, 0)
                                 : area;
        // The metrics are built for the painter's device, so widths come out in device units, the
        // same units as inner.width().
        const QString shown = cutAtWidth(content, QFontMetricsF(font, m_painter.device()), inner.width());
        m_painter.save();
        // The clip is the whole box rather than the inset one, so a character that crosses the
        // right edge is cut exactly at the box's edge.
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
        // With a width of 10 and letters 4 wide, "abcd" stops at kept 3: prefix widths 0, 4 and 8
        // are under 10, 12 is not, so "c" (8 to 12) is kept and clipped.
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

// Margins of 10 mm on every side leave a printable area of 190 by 277 mm, which the card's
// coordinates are measured from.
void setCardPageLayout(QPagedPaintDevice *device)
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

// Row i starts at 24 + 10 i mm and is 6 mm tall, leaving 4 mm between rows; index 3 starts at 54
// mm and ends at 60 mm.
constexpr qreal kRowTopMm = 24;
constexpr qreal kRowStepMm = 10;
constexpr qreal kRowHeightMm = 6;

// The card's preview: its page at 100 %, and the tools to print it, zoom it, see it on the whole
// screen, show the pages as thumbnails, move between pages and close, nothing else. It prints
// through the print dialog, as "Stampa" does.
class CardPreview : public QDialog {
public:
    CardPreview(QWidget *owner, const Scheda &card);

private:
    QPrintPreviewWidget *makeView(const QString &name, const QString &caption, QPrintPreviewWidget::ViewMode mode);
    QToolBar *makeTools();
    QAction *addTool(QToolBar *tools, const QString &text, const char *image);
    void showPosition();
    bool eventFilter(QObject *watched, QEvent *event) override;  // a click on a thumbnail
    int pageAt(QGraphicsView *view, QPoint at) const;

    const Scheda &m_card;
    // One printer feeds both the page view and the thumbnail view, so both show the same layout.
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget *m_page;
    QPrintPreviewWidget *m_thumbnails;
    // These stay null until makeTools runs; showPosition uses them, which is why previewChanged is
    // connected only after the toolbar exists.
    QLabel *m_zoom = nullptr;
    QLabel *m_position = nullptr;
    QAction *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
};

CardPreview::CardPreview(QWidget *owner, const Scheda &card) : QDialog(owner), m_card(card)
{
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    setCardPageLayout(&m_printer);
    m_page = makeView(QStringLiteral("anteprimaPagina"), QStringLiteral("Pagina"), QPrintPreviewWidget::SinglePageView);
    // A zoom factor of 1.0 is what showPosition displays as "100 %".
    m_page->setZoomFactor(1.0);
    // Both views must exist before makeTools, whose connections use m_page and m_thumbnails
    // directly.
    m_thumbnails = makeView(QStringLiteral("anteprimaMiniature"), QStringLiteral("Miniature"),
                            QPrintPreviewWidget::AllPagesView);
    m_thumbnails->setFixedWidth(180);
    m_thumbnails->fitInView();
    m_thumbnails->hide();
    // Clicks reach the graphics view's viewport, not the preview widget, so the filter goes there;
    // eventFilter then gets the view as the viewport's parent.
    if (auto *view = m_thumbnails->findChild<QGraphicsView *>())
        view->viewport()->installEventFilter(this);

    auto *pages = new QHBoxLayout;
    pages->addWidget(m_thumbnails);
    pages->addWidget(m_page, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeTools());
    layout->addLayout(pages, 1);
    connect(m_page, &QPrintPreviewWidget::previewChanged, this, &CardPreview::showPosition);

    // Large enough to read the whole width of the card at 100 %.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The width is 90 % of the available screen width, capped at 1000; on an area of 1920 by
        // 1040 the dialog is 1000 by 936.
        resize(std::min(area.width() * 9 / 10, 1000), area.height() * 9 / 10);
        WindowKit::centreOnScreen(this);
    }
}

QPrintPreviewWidget *CardPreview::makeView(const QString &name, const QString &caption,
                                           QPrintPreviewWidget::ViewMode mode)
{
    auto *view = new QPrintPreviewWidget(&m_printer, this);
    view->setObjectName(name);
    view->setAccessibleName(caption);
    view->setViewMode(mode);
    // Each view repaints the card whenever it asks for pages; the boolean paintScheda returns is
    // not used here.
    connect(view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { paintScheda(printer, m_card); });
    return view;
}

QToolBar *CardPreview::makeTools()
{
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("barStrumenti"));
    tools->setIconSize(QSize(28, 28));
    // This prints through the print dialog with a fresh printer, not through m_printer.
    connect(addTool(tools, QStringLiteral("Stampa"), "termario_stampa"), &QAction::triggered, this,
            [this] { printScheda(this, m_card); });
    tools->addSeparator();
    connect(addTool(tools, QStringLiteral("Zoom indietro"), "anteprima_zoom_indietro"), &QAction::triggered, m_page,
            [this] { m_page->zoomOut(); });
    m_zoom = new QLabel(tools);
    m_zoom->setObjectName(QStringLiteral("lblZoom"));
    m_zoom->setMinimumWidth(56);
    m_zoom->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_zoom);
    connect(addTool(tools, QStringLiteral("Zoom avanti"), "anteprima_zoom_avanti"), &QAction::triggered, m_page,
            [this] { m_page->zoomIn(); });
    QAction *fullScreen = addTool(tools, QStringLiteral("Schermo intero"), "anteprima_schermo_intero");
    fullScreen->setCheckable(true);
    // Checking the action shows the dialog full screen; unchecking it restores the normal size.
    connect(fullScreen, &QAction::toggled, this, [this](bool on) { on ? showFullScreen() : showNormal(); });
    QAction *thumbnails = addTool(tools, QStringLiteral("Miniature"), "anteprima_miniature");
    thumbnails->setCheckable(true);
    connect(thumbnails, &QAction::toggled, m_thumbnails, &QWidget::setVisible);
    tools->addSeparator();
    m_first = addTool(tools, QStringLiteral("Prima pagina"), "termario_primo");
    m_previous = addTool(tools, QStringLiteral("Pagina precedente"), "termario_indietro");
    m_position = new QLabel(tools);
    m_position->setObjectName(QStringLiteral("lblPagina"));
    m_position->setMinimumWidth(64);
    m_position->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_position);
    m_next = addTool(tools, QStringLiteral("Pagina successiva"), "termario_avanti");
    m_last = addTool(tools, QStringLiteral("Ultima pagina"), "termario_ultimo");
    // Moving past the first or last page is prevented by showPosition disabling these actions at
    // the ends.
    connect(m_first, &QAction::triggered, this, [this] { m_page->setCurrentPage(1); });
    connect(m_previous, &QAction::triggered, this, [this] { m_page->setCurrentPage(m_page->currentPage() - 1); });
    connect(m_next, &QAction::triggered, this, [this] { m_page->setCurrentPage(m_page->currentPage() + 1); });
    connect(m_last, &QAction::triggered, this, [this] { m_page->setCurrentPage(m_page->pageCount()); });
    tools->addSeparator();
    connect(addTool(tools, QStringLiteral("Chiudi"), "termario_esci"), &QAction::triggered, this, &QDialog::close);
    return tools;
}

QAction *CardPreview::addTool(QToolBar *tools, const QString &text, const char *image)
{
    return tools->addAction(Picture::icon(QStringLiteral(":/images/%1.svg").arg(QLatin1String(image))), text);
}

// The zoom and the page shown, and the page moves that lead somewhere.
void CardPreview::showPosition()
{
    const int page = m_page->currentPage();
    const int count = m_page->pageCount();
    m_zoom->setText(QStringLiteral("%1 %").arg(qRound(m_page->zoomFactor() * 100)));
    m_position->setText(QStringLiteral("%1 / %2").arg(page).arg(count));
    // For a one-page card the count is 1, so all four page moves are disabled.
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
}

bool CardPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *view = static_cast<QGraphicsView *>(watched->parent());
        // pageAt gives 0 when the click hits no page, and 0 makes the condition false, so a click
        // on blank space changes nothing.
        if (const int page = pageAt(view, static_cast<QMouseEvent *>(event)->position().toPoint()))
            m_page->setCurrentPage(page);
    }
    // The event is passed on, so the thumbnail view still handles the click itself.
    return QDialog::eventFilter(watched, event);
}

// The number of the page drawn at `at` in the thumbnails, 0 for none. The view holds one item
// per page, in the order of the pages.
int CardPreview::pageAt(QGraphicsView *view, QPoint at) const
{
    const QGraphicsItem *clicked = view->itemAt(at);
    if (!clicked)
        return 0;
    // The click may land on an item nested inside a page, so its top-level ancestor is the one
    // compared with the pages.
    clicked = clicked->topLevelItem();
    int number = 0;
    // Only parentless items are counted, in ascending stacking order; a click on the third of them
    // returns 3.
    for (const QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
        if (!item->parentItem()) {
            ++number;
            if (item == clicked)
                return number;
        }
    }
    return 0;
}

}  // namespace

bool paintScheda(QPagedPaintDevice *device, const Scheda &card)
{
    // The layout is set before the painter opens, so the millimetre origin is the corner inside
    // the 10 mm margins.
    setCardPageLayout(device);
    CardPainter page(device);
    if (!page.isActive())
        return false;  // the device refused to paint (QPainter has already said why)

    // The logo takes 3 to 20 mm across and the title band 23 to 188 mm; the line at 16 mm runs
    // just below the title band, which ends at 12 mm.
    page.picture(page.box(3, 3, 17, 13), QStringLiteral(":/images/scheda_logo.svg"));
    page.text(page.box(23, 3, 165, 9), card.title, 16, Qt::white, kDarkOrange, Qt::AlignHCenter);
    page.horizontalLine(23, 16, 165);

    for (size_t index = 0; index < card.rows.size(); ++index) {
        const qreal top = kRowTopMm + kRowStepMm * qreal(index);
        const SchedaRow &row = card.rows[index];
        page.text(page.box(3, top, 52, kRowHeightMm), row.label, 9, Qt::white, kTeal, Qt::AlignLeft);
        page.text(page.box(60, top, 128, kRowHeightMm), row.value, 10, Qt::black, QColor(), Qt::AlignLeft);
    }

    // The footer line at 265 mm and the footer band from 269 to 275 mm sit inside the 277 mm
    // printable height.
    page.horizontalLine(3, 265, 185);
    page.text(page.box(3, 269, 185, 6), card.footer, 10, Qt::white, kDarkOrange, Qt::AlignHCenter);
    return true;
}

void printScheda(QWidget *owner, const Scheda &card)
{
    QPrinter printer(QPrinter::HighResolution);
    setCardPageLayout(&printer);
    // The copy count is set before the dialog opens, so the dialog offers one copy by default.
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, owner);
    // Nothing is printed unless the user accepts the dialog; the card is then painted through
    // PrintOut::print, with paintScheda as its callback.
    if (Modal::show(&dialog) == QDialog::Accepted)
        PrintOut::print(printer, [&card](QPagedPaintDevice *device) { return paintScheda(device, card); });
}

void previewScheda(QWidget *owner, const Scheda &card)
{
    // The preview holds a reference to card and lives on this frame, so both the preview and that
    // reference end when the call returns.
    CardPreview preview(owner, card);
    Modal::show(&preview);
}
