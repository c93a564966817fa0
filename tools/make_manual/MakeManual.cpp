// Writes the PDF manual of the program: a cover page, a table of contents and one chapter per
// help topic, in the order of helpTopicNames(). Every chapter starts on a new page and every
// paragraph stays whole on one page.
//
// Usage: make_manual <output.pdf>
// The file is written to a temporary name and renamed at the end, so a failed run never leaves a
// truncated manual behind.
#include "shell/HelpTopics.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>
#include <memory>

namespace {

const QString kProduct = QStringLiteral("Termario Pro 3.0");
const QString kSubtitle = QStringLiteral("Guida all'utilizzo del software");
const QString kBodyFamily = QStringLiteral("Liberation Sans");
const QString kHeadingFamily = QStringLiteral("DejaVu Sans");

const QColor kOrange(0xE8, 0x73, 0x1A);
const QColor kTeal(0x1F, 0x8A, 0x8A);
const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kText(0x33, 0x33, 0x33);
const QColor kMutedText(0x77, 0x77, 0x77);
const QColor kRule(0xDD, 0xDD, 0xDD);

constexpr int kResolution = 300;  // device units per inch

double mm(double millimetres)
{
    return millimetres * kResolution / 25.4;
}

QFont font(const QString &family, double points, bool bold = false)
{
    QFont result(family);
    result.setPointSizeF(points);
    result.setBold(bold);
    // No ligatures: "fi" stays two letters, so that a reader or a search finds the words as written.
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Spacing in the style sheet is given in CSS pixels (1/96 inch), which the text layout scales to
// the PDF's resolution; margins in points are not understood there.
int cssPixels(double points)
{
    return qRound(points * 96.0 / 72.0);
}

QString px(double points)
{
    return QString::number(cssPixels(points)) + QStringLiteral("px");
}

// Styles of the text pages. Body lines are at least 18 pt apart, about one and a half times the
// type size, with the text set in the lower part of each line.
QString styleSheet()
{
    return QStringLiteral(
               "p { color: #333333; line-height: %6; -qt-line-height-type: minimum;"
               "    margin-top: 0px; margin-bottom: %2; }"
               "p.kicker { font-family: '%1'; font-size: 9pt; font-weight: bold; color: #1F8A8A;"
               "           line-height: 100%; -qt-line-height-type: proportional; margin-bottom: %3; }"
               "h1 { font-family: '%1'; font-size: 20pt; font-weight: bold; color: #00008B;"
               "     margin-top: 0px; margin-bottom: %4; }"
               "p.intro { color: #555555; margin-bottom: %5; }"
               "td.number { font-family: '%1'; font-size: 12pt; font-weight: bold; color: #E8731A; }"
               "td.entry { font-size: 12pt; color: #333333; }"
               "td.page { font-size: 12pt; color: #1F8A8A; font-weight: bold; }")
        .arg(kHeadingFamily, px(8), px(3), px(8), px(16), px(18));
}

// The short orange bar under every heading.
QString accentBar()
{
    return QStringLiteral(
        "<table width=\"18%\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E8731A\""
        " style=\"margin-bottom: %1;\"><tr><td style=\"font-size: 2pt;\">&nbsp;</td></tr></table>")
        .arg(px(18));
}

QString contentsHtml(const QList<HelpTopic> &topics, const QList<int> &pages)
{
    QString html = QStringLiteral("<p class=\"kicker\">SOMMARIO</p><h1>Indice</h1>") + accentBar()
        + QStringLiteral("<p class=\"intro\">Questa guida raccoglie gli argomenti dell'aiuto in "
                         "linea di %1, nell'ordine in cui si incontrano usando il programma: "
                         "dal menu principale alle singole applicazioni.</p>")
              .arg(escaped(kProduct))
        + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\">")
              .arg(cssPixels(5));
    for (int i = 0; i < topics.size(); ++i) {
        html += QStringLiteral("<tr><td class=\"number\" width=\"8%\">%1</td>"
                               "<td class=\"entry\">%2</td>"
                               "<td class=\"page\" width=\"10%\" align=\"right\">%3</td></tr>")
                    .arg(QString::number(i + 1), escaped(topics[i].title),
                         QString::number(pages.value(i)));
    }
    return html + QStringLiteral("</table>");
}

// A chapter in pieces that each stay whole on a page: the heading, then one per paragraph.
QStringList chapterPieces(int chapter, const HelpTopic &topic)
{
    QStringList pieces{QStringLiteral("<p class=\"kicker\">CAPITOLO %1</p><h1>%2</h1>")
                           .arg(QString::number(chapter + 1), escaped(topic.title))
                       + accentBar()};
    for (const QString &paragraph : topic.paragraphs)
        pieces.append(QStringLiteral("<p align=\"justify\">%1</p>").arg(escaped(paragraph)));
    return pieces;
}

// Fills pages of the body's size with pieces of HTML, each piece whole on one page.
//
// Each page is a text document of its own. Drawing one page of a single long document would
// also draw, hidden by the clip but present in the PDF's text, the last line above that page of
// a paragraph that runs on from the page before.
class PageBuilder {
public:
    PageBuilder(QPaintDevice *device, const QSizeF &body) : m_device(device), m_body(body) {}

    std::unique_ptr<QTextDocument> document(const QString &html) const
    {
        auto result = std::make_unique<QTextDocument>();
        result->documentLayout()->setPaintDevice(m_device);
        result->setDefaultFont(font(kBodyFamily, 11));
        result->setDefaultStyleSheet(styleSheet());
        result->setDocumentMargin(0);
        result->setTextWidth(m_body.width());
        result->setHtml(html);
        return result;
    }

    // Adds pieces starting on a new page. Fails when one piece alone is taller than a page.
    bool addSection(const QStringList &pieces, QString &error)
    {
        QString page;
        for (const QString &piece : pieces) {
            if (!fits(piece)) {
                error = QStringLiteral("a paragraph does not fit on one page: ") + piece.left(80);
                return false;
            }
            const QString longer = page + piece;
            if (!page.isEmpty() && !fits(longer)) {
                m_pages.append(page);
                page = piece;
            } else {
                page = longer;
            }
        }
        m_pages.append(page);
        return true;
    }

    const QStringList &pages() const { return m_pages; }

private:
    bool fits(const QString &html) const { return document(html)->size().height() <= m_body.height(); }

    QPaintDevice *m_device;
    QSizeF m_body;
    QStringList m_pages;
};

// The text pages, contents first. Page numbers count the cover as page 1.
bool layOutText(QPaintDevice *device, const QSizeF &body, const QList<HelpTopic> &topics,
                QStringList &pages, QString &error)
{
    PageBuilder chapters(device, body);
    QList<int> firstPages;
    const int contentsPage = 2;  // the contents are one piece, so one page (or an error)
    for (int i = 0; i < topics.size(); ++i) {
        firstPages.append(contentsPage + 1 + int(chapters.pages().size()));
        if (!chapters.addSection(chapterPieces(i, topics[i]), error))
            return false;
    }
    PageBuilder contents(device, body);
    if (!contents.addSection({contentsHtml(topics, firstPages)}, error))
        return false;
    pages = contents.pages() + chapters.pages();
    return true;
}

void paintCalendarIcon(QPainter &painter, const QRectF &box)
{
    const double unit = box.width() / 100.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(box.translated(0, 2.5 * unit), 14 * unit, 14 * unit);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(box, 14 * unit, 14 * unit);

    QPainterPath header;
    header.addRoundedRect(box, 14 * unit, 14 * unit);
    QPainterPath top;
    top.addRect(QRectF(box.left(), box.top(), box.width(), 26 * unit));
    QLinearGradient orange(box.topLeft(), QPointF(box.left(), box.top() + 26 * unit));
    orange.setColorAt(0, kOrange.lighter(115));
    orange.setColorAt(1, kOrange);
    painter.setBrush(orange);
    painter.drawPath(header.intersected(top));

    painter.setBrush(QColor(0x55, 0x55, 0x55));
    for (double x : {28.0, 66.0})
        painter.drawRoundedRect(QRectF(box.left() + x * unit, box.top() - 7 * unit, 6 * unit, 18 * unit),
                                3 * unit, 3 * unit);

    // A grid of days, one of them marked as the deadline.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRectF day(box.left() + (13 + column * 20) * unit, box.top() + (36 + row * 20) * unit,
                             14 * unit, 14 * unit);
            const bool marked = row == 1 && column == 2;
            painter.setBrush(marked ? kOrange : QColor(kTeal.red(), kTeal.green(), kTeal.blue(), 70));
            painter.drawRoundedRect(day, 3.5 * unit, 3.5 * unit);
            if (marked) {
                QPen tick(Qt::white, 2.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                painter.setPen(tick);
                painter.drawPolyline(QPolygonF({day.topLeft() + QPointF(3.5 * unit, 7.5 * unit),
                                                day.topLeft() + QPointF(6 * unit, 10 * unit),
                                                day.topLeft() + QPointF(10.5 * unit, 4.5 * unit)}));
                painter.setPen(Qt::NoPen);
            }
        }
    }
}

void paintCover(QPainter &painter, const QSizeF &page)
{
    const double bandHeight = page.height() * 0.56;
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(page.width(), 0);
    band.lineTo(page.width(), bandHeight - mm(22));
    band.quadTo(page.width() * 0.55, bandHeight + mm(18), 0, bandHeight);
    band.closeSubpath();
    QLinearGradient gradient(0, 0, page.width(), bandHeight);
    gradient.setColorAt(0, kDarkBlue);
    gradient.setColorAt(1, kTeal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(band);

    painter.setBrush(QColor(255, 255, 255, 18));
    painter.drawEllipse(QPointF(page.width() - mm(20), mm(30)), mm(70), mm(70));
    painter.drawEllipse(QPointF(page.width() - mm(55), mm(95)), mm(32), mm(32));

    const double left = mm(24);
    paintCalendarIcon(painter, QRectF(left, mm(48), mm(42), mm(42)));

    painter.setPen(Qt::white);
    painter.setFont(font(kHeadingFamily, 38, true));
    painter.drawText(QRectF(left, mm(104), page.width() - 2 * left, mm(20)),
                     Qt::AlignLeft | Qt::AlignVCenter, kProduct);
    painter.setPen(QColor(255, 255, 255, 225));
    painter.setFont(font(kBodyFamily, 20));
    painter.drawText(QRectF(left, mm(126), page.width() - 2 * left, mm(14)),
                     Qt::AlignLeft | Qt::AlignVCenter, kSubtitle);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kOrange);
    painter.drawRoundedRect(QRectF(left, bandHeight + mm(26), mm(30), mm(2.2)), mm(1.1), mm(1.1));

    painter.setPen(kText);
    painter.setFont(font(kBodyFamily, 14));
    painter.drawText(QRectF(left, bandHeight + mm(34), page.width() - 2 * left, mm(30)),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Scadenze, appuntamenti e anagrafica dei contatti\n"
                                    "per lo studio professionale e il piccolo ufficio."));

    painter.setPen(QPen(kRule, mm(0.3)));
    painter.drawLine(QPointF(left, page.height() - mm(30)), QPointF(page.width() - left, page.height() - mm(30)));
    painter.setPen(kTeal);
    painter.setFont(font(kHeadingFamily, 10, true));
    painter.drawText(QRectF(left, page.height() - mm(28), page.width() - 2 * left, mm(10)),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Versione 3.0"));
    painter.setPen(kMutedText);
    painter.setFont(font(kBodyFamily, 10));
    painter.drawText(QRectF(left, page.height() - mm(28), page.width() - 2 * left, mm(10)),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Manuale dell'utente"));
}

void paintHeaderAndFooter(QPainter &painter, const QRectF &body, int pageNumber)
{
    const double headerTop = body.top() - mm(13);
    painter.setPen(kMutedText);
    painter.setFont(font(kBodyFamily, 8.5));
    const QRectF header(body.left(), headerTop, body.width(), mm(6));
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, kProduct);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, kSubtitle);
    painter.setPen(QPen(kOrange, mm(0.4)));
    painter.drawLine(QPointF(body.left(), headerTop + mm(7)), QPointF(body.right(), headerTop + mm(7)));

    const double footerTop = body.bottom() + mm(8);
    painter.setPen(QPen(kRule, mm(0.3)));
    painter.drawLine(QPointF(body.left(), footerTop), QPointF(body.right(), footerTop));
    painter.setPen(kTeal);
    painter.setFont(font(kHeadingFamily, 9, true));
    painter.drawText(QRectF(body.left(), footerTop + mm(1.5), body.width(), mm(6)),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(pageNumber));
}

void paintTextPage(QPainter &painter, QTextDocument &page, const QRectF &body)
{
    painter.save();
    painter.translate(body.topLeft());
    painter.setPen(kText);
    page.drawContents(&painter, QRectF(QPointF(0, 0), body.size()));
    painter.restore();
}

bool writeManual(const QString &path, const QList<HelpTopic> &topics, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(kProduct + QStringLiteral(" — ") + kSubtitle);
    writer.setCreator(kProduct);

    const QSizeF page(writer.width(), writer.height());
    const QRectF body(mm(24), mm(28), page.width() - mm(48), page.height() - mm(28) - mm(26));

    QStringList pages;
    if (!layOutText(&writer, body.size(), topics, pages, error))
        return false;
    const PageBuilder pageDocuments(&writer, body.size());

    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("cannot paint on the PDF");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintCover(painter, page);
    for (int index = 0; index < pages.size(); ++index) {
        writer.newPage();
        paintTextPage(painter, *pageDocuments.document(pages.at(index)), body);
        paintHeaderAndFooter(painter, body, index + 2);  // after the cover
    }
    painter.end();
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        errors << "usage: make_manual <output.pdf>\n";
        return 2;
    }
    QList<HelpTopic> topics;
    for (const QString &name : helpTopicNames()) {
        const HelpTopic topic = helpTopic(name);
        if (topic.title.isEmpty() || topic.paragraphs.isEmpty()) {
            errors << "help topic \"" << name << "\" has no title or no text\n";
            return 1;
        }
        topics.append(topic);
    }
    if (topics.isEmpty()) {
        errors << "no help topics found\n";
        return 1;
    }
    QString error;
    if (!writeManual(arguments.at(1), topics, error)) {
        errors << "cannot write " << arguments.at(1) << ": " << error << "\n";
        return 1;
    }
    return 0;
}
