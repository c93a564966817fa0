#include "common/PrintOut.h"

#include "common/Messages.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

namespace {

bool printsToFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The PDF that Qt's printer would write, written by us so that no cut file takes the place of
// the earlier one: Qt's printer writes straight into the file and reports no failed write.
bool writePdf(const QPrinter &printer, const PrintOut::PagePainter &paint)
{
    return WholeFile::write(printer.outputFileName(), [&](QIODevice &out) {
        QPdfWriter writer(&out);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        return paint(&writer);
    });
}

}  // namespace

namespace PrintOut {

void print(QPrinter &printer, const PagePainter &paint)
{
    if (printsToFile(printer)) {
        if (!writePdf(printer, paint))
            Messages::notice(QStringLiteral("Non è stato possibile stampare sul file:\r\n")
                             + QDir::toNativeSeparators(printer.outputFileName())
                             + QStringLiteral("\r\n\r\nControllare che nella cartella si possa scrivere "
                                              "e che il disco non sia pieno."));
        return;
    }
    if (!paint(&printer)) {
        const QString name = printer.printerName();
        Messages::notice(QStringLiteral("Non è stato possibile stampare sulla stampante")
                         + (name.isEmpty() ? QStringLiteral(".") : QStringLiteral(":\r\n") + name)
                         + QStringLiteral("\r\n\r\nControllare che la stampante sia accesa, collegata e pronta."));
    }
}

}  // namespace PrintOut
