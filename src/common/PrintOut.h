#pragma once
// Sends painted pages to the printer an accepted print dialog set up. A print to a file is
// written whole: a file that cannot be written (a full disk, a folder without write
// permission) leaves the earlier file as it was, and the user is told. A printer that refuses
// the print is reported too.
#include <functional>

class QPagedPaintDevice;
class QPrinter;

namespace PrintOut {

// Paints the pages onto `device`; returns false when the device refused to paint.
using PagePainter = std::function<bool(QPagedPaintDevice *device)>;

// Paints onto `printer`, or, when its output is a file, into a PDF of the same page layout and
// resolution written through WholeFile.
void print(QPrinter &printer, const PagePainter &paint);

}  // namespace PrintOut
