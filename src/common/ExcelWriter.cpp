#include "common/ExcelWriter.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>

namespace {

// The workbook declarations before the sheet name, and those between it and the header row.
constexpr char kOpening[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>"
    "<tr>";
// Every cell is marked as text (format "@", Italian), so that a spreadsheet keeps the leading
// zeros of a code and never evaluates a text that starts with "=".
constexpr char kHeaderCellOpen[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kTextFormat[] = " sdnum=\"1040;0;@\">";
constexpr char kDataCellOpen[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char kCellClose[] = "</td>";
constexpr char kClosing[] = "</table></body></html>";

// The bytes are gathered and written a few megabytes at a time.
constexpr qsizetype kChunkBytes = 4 * 1024 * 1024;

// The entity that stands for a character that would read as markup; empty for the others.
QStringView entityOf(QChar c)
{
    switch (c.unicode()) {
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    case u'&': return u"&amp;";
    default: return {};
    }
}

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const QStringView entity = entityOf(c);
        if (entity.isEmpty())
            out += c;
        else
            out += entity;
    }
    return out;
}

class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice &out) : m_out(out) { m_bytes.reserve(kChunkBytes + 64 * 1024); }

    void appendMarkup(QByteArrayView ascii) { m_bytes += ascii; }

    // A text as stored, in the file's code page. Most texts are plain ASCII without markup
    // characters and are copied as they are; the others go through the escape and the codec.
    void appendText(const QString &text)
    {
        bool ascii = true;
        bool markup = false;
        for (const QChar c : text) {
            ascii = ascii && c.unicode() < 0x80;
            markup = markup || !entityOf(c).isEmpty();
        }
        if (!ascii || markup) {
            m_bytes += Cp1252::encode(markup ? escaped(text) : text);
            return;
        }
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + text.size());
        char *byte = m_bytes.data() + at;
        for (const QChar c : text)
            *byte++ = char(c.unicode());
    }

    bool flushIfFull() { return m_bytes.size() < kChunkBytes || flush(); }
    bool flush()
    {
        const bool written = m_out.write(m_bytes) == m_bytes.size();
        m_bytes.resize(0);  // keeps its capacity for the next chunk
        return written;
    }

private:
    QIODevice &m_out;
    QByteArray m_bytes;
};

// A file device may hold the last bytes in its own buffer; only its flush tells whether they
// reached the disk.
bool flushDevice(QIODevice &out)
{
    auto *file = qobject_cast<QFileDevice *>(&out);
    return !file || file->flush();
}

}  // namespace

bool writeExcel(QIODevice &out, const QString &sheetName, const QList<ExcelHeader> &headers,
                int rows, const ExcelCell &cell)
{
    ChunkWriter writer(out);
    writer.appendMarkup(kOpening);
    writer.appendText(sheetName);
    writer.appendMarkup(kAfterName);
    for (const ExcelHeader &header : headers) {
        writer.appendMarkup(kHeaderCellOpen);
        writer.appendMarkup(QByteArray::number(header.width));
        writer.appendMarkup(kTextFormat);
        writer.appendText(header.title);
        writer.appendMarkup(kCellClose);
    }
    writer.appendMarkup("</tr>");
    const int columns = int(headers.size());
    for (int row = 0; row < rows; ++row) {
        writer.appendMarkup("<tr>");
        for (int column = 1; column <= columns; ++column) {
            writer.appendMarkup(kDataCellOpen);
            writer.appendText(Text::Trim(cell(row, column)));
            writer.appendMarkup(kCellClose);
        }
        writer.appendMarkup("</tr>");
        if (!writer.flushIfFull())
            return false;
    }
    writer.appendMarkup(kClosing);
    return writer.flush() && flushDevice(out);
}
