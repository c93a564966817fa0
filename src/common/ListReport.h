#pragma once
// The list summary: every line of a list window on A4 landscape pages, under a title band, with
// the print date in a footer band at the foot of every page.
#include <QDate>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

namespace ListReport {

// Geometry in report units of 1/96 inch.
inline constexpr double LineHeight = 12.822;
// The height of the text block for `lines` lines, and of the band that holds it.
inline double textHeight(int lines) { return lines * LineHeight; }
inline double bandHeight(int lines) { return textHeight(lines) + 10; }

// "Stampa eseguita in data dd/mm/yyyy".
QString footerText(const QDate &printed);

// Sets the device to A4 landscape with 10 mm margins and paints the summary; returns the
// number of pages painted (0 when the device refused to paint).
int paint(QPagedPaintDevice *device, const QString &title, const QStringList &lines,
          const QDate &printed);

// The print dialog, opened on the default printer; the summary is printed when it is accepted.
// There is no preview and no question. A print to a file that cannot be written is reported and
// keeps the earlier file.
void print(QWidget *owner, const QString &title, const QStringList &lines);

}  // namespace ListReport
