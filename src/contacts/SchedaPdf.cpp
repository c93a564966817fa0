#include "contacts/SchedaPdf.h"

#include "common/CardReport.h"
#include "common/Publisher.h"
#include "common/WholeFile.h"

#include <QPdfWriter>

namespace {

const QString kDocumentName = QStringLiteral("Scheda informativa");

// The document's description for readers of XMP metadata. QPdfWriter writes the title and the
// creator into the document information, but has no author and no subject: those two are given
// here, with the title and the creator again.
QByteArray xmpMetadata()
{
    const QString title = kDocumentName.toHtmlEscaped();
    const QString publisher = Publisher::Name.toHtmlEscaped();
    return QStringLiteral(
               "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "   <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:description>\n"
               "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
               "  </rdf:Description>\n"
               "  <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
               "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
               "  </rdf:Description>\n"
               " </rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end='w'?>")
        .arg(title, publisher)
        .toUtf8();
}

}  // namespace

bool writeSchedaPdf(const QString &path, const Scheda &card)
{
    return WholeFile::write(path, [&card](QIODevice &out) {
        QPdfWriter writer(&out);
        writer.setTitle(kDocumentName);
        writer.setCreator(Publisher::Name);
        writer.setDocumentXmpMetadata(xmpMetadata());
        return paintScheda(&writer, card);
    });
}
