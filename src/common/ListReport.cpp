/*
 * Paints the list summary on any paged device and prints it. A SummaryPainter turns report units
 * of 1/96 inch into device units by the device's logical DPI. paint draws the title banner, one
 * clipped line per entry and a footer banner on each page, and starts a new page before a line
 * would reach the footer band. print asks through the print dialog and hands paint to PrintOut.
 */
#include "common/ListReport.h"

#include "common/Clock.h"
#include "common/Modal.h"
#include "common/PrintOut.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);

// Band and object geometry in report units (1/96 inch), from the top-left corner of the
// printable area.
constexpr double kTitleBandHeight = 30.23624;
constexpr double kTitleLeft = 7.55906, kTitleTop = 3.77953, kTitleWidth = 1031.81169,
                 kTitleHeight = 18.89765;
constexpr double kTextLeft = 11.33859, kTextWidth = 1031.81169;
constexpr double kFooterBandHeight = 30.23624;
constexpr double kFooterLeft = 11.33859, kFooterTop = 7.55906, kFooterWidth = 1028.03216,
                 kFooterHeight = 18.89765;

void setSummaryPageLayout(QPagedPaintDevice *device)
{
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

QFont font(const char *family, int points, bool bold)
{
    QFont chosen{QString::fromLatin1(family)};
    chosen.setPointSize(points);
    chosen.setBold(bold);
    return chosen;
}

// Paints in report units, converted to device units so that fonts keep their point sizes.
class SummaryPainter {
public:
    // Scales are device dots per report unit: at 1200 logical DPI each unit is 12.5 dots, and at
    // 96 DPI it is exactly 1.
    explicit SummaryPainter(QPagedPaintDevice *device)
        : m_device(device), m_painter(device), m_xScale(device->logicalDpiX() / 96.0),
          m_yScale(device->logicalDpiY() / 96.0)
    {
    }

    bool isActive() const { return m_painter.isActive(); }

    // The printable height in report units.
    double pageHeight() const { return m_device->height() / m_yScale; }

    void newPage() { m_device->newPage(); }

    void banner(double left, double top, double width, double height, const QString &text, int points)
    {
        const QRectF area = box(left, top, width, height);
        m_painter.fillRect(area, kSlateGrey);
        m_painter.setPen(Qt::white);
        m_painter.setFont(font("Verdana", points, true));
        m_painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
    }

    // One list line in 8-point Courier New, left aligned and clipped to its own band, so a long
    // line is cut at the right edge.
    void line(double top, const QString &text)
    {
        const QRectF area = box(kTextLeft, top, kTextWidth, ListReport::LineHeight);
        // The state is saved and restored so that this clip does not limit the banners painted
        // later.
        m_painter.save();
        m_painter.setClipRect(area);
        m_painter.setPen(Qt::black);
        m_painter.setFont(font("Courier New", 8, false));
        m_painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        m_painter.restore();
    }

private:
    // A report box at 96, 30 with a scale of 12.5 lands at 1200, 375 in device units.
    QRectF box(double left, double top, double width, double height) const
    {
        return {left * m_xScale, top * m_yScale, width * m_xScale, height * m_yScale};
    }

    QPagedPaintDevice *m_device;
    QPainter m_painter;
    double m_xScale;
    double m_yScale;
};

}  // namespace

namespace ListReport {

QString footerText(const QDate &printed)
{
    return QStringLiteral("Stampa eseguita in data ") + printed.toString(QStringLiteral("dd/MM/yyyy"));
}

int paint(QPagedPaintDevice *device, const QString &title, const QStringList &lines,
          const QDate &printed)
{
    // The layout is set before SummaryPainter begins painting, so the first page already has this
    // size and pageHeight reflects it.
    setSummaryPageLayout(device);
    SummaryPainter page(device);
    if (!page.isActive())
        return 0;

    // The footer band occupies the last 30.24 units of the printable height, and no line may enter
    // it.
    const double footerTop = page.pageHeight() - kFooterBandHeight;
    const QString footer = footerText(printed);
    auto paintFooter = [&] {
        page.banner(kFooterLeft, footerTop + kFooterTop, kFooterWidth, kFooterHeight, footer, 8);
    };

    // The title band opens the first page; the text block follows it and goes on over as many
    // pages as it needs, each closed by the footer band.
    page.banner(kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight, title, 9);
    double top = kTitleBandHeight;
    int pages = 1;
    for (const QString &text : lines) {
        // On 190 mm of printable height (about 718 units), footerTop is about 687.9, so the first
        // page takes 51 lines after the title band and each later page takes 53.
        if (top + LineHeight > footerTop) {
            paintFooter();
            page.newPage();
            ++pages;
            top = 0;
        }
        page.line(top, text);
        top += LineHeight;
    }
    // The last page gets its footer here; an empty list still gives one page with its title and
    // footer.
    paintFooter();
    return pages;
}

void print(QWidget *owner, const QString &title, const QStringList &lines)
{
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the dialog so it opens on A4 landscape; paint sets it again on
    // whatever device it receives.
    setSummaryPageLayout(&printer);
    QPrintDialog dialog(&printer, owner);
    if (Modal::show(&dialog) != QDialog::Accepted)
        return;
    // The date is read once, so every page of one print carries the same date.
    const QDate today = Clock::today();
    // The callback gives false when paint could not begin on the device.
    PrintOut::print(printer, [&](QPagedPaintDevice *device) { return paint(device, title, lines, today) > 0; });
}

}  // namespace ListReport
