#include "common/ExcelWriter.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <vector>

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
// The most bytes one character of a text takes: "&amp;".
constexpr qsizetype kMostBytesPerCharacter = 5;

// The entity that stands for a character that would read as markup; empty for the others.
QByteArrayView entityOf(char16_t c)
{
    switch (c) {
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'&': return "&amp;";
    default: return {};
    }
}

// Gathers the file's bytes in one buffer that is written out and reused once it holds a chunk.
// The buffer is written through a plain pointer: an export of a year is some million cells,
// each of a few short pieces.
class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice &out) : m_out(out), m_bytes(kChunkBytes + 64 * 1024) {}

    void appendMarkup(QByteArrayView ascii)
    {
        std::memcpy(room(ascii.size()), ascii.data(), std::size_t(ascii.size()));
        m_used += ascii.size();
    }

    // A text as stored, in the file's code page, each markup character as its entity.
    void appendText(QStringView text)
    {
        char *const start = room(text.size() * kMostBytesPerCharacter);
        char *byte = start;
        qsizetype plainFrom = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QByteArrayView entity = entityOf(text[i].unicode());
            if (entity.isEmpty())
                continue;
            byte += Cp1252::encodeInto(byte, i - plainFrom, text.sliced(plainFrom, i - plainFrom));
            std::memcpy(byte, entity.data(), std::size_t(entity.size()));
            byte += entity.size();
            plainFrom = i + 1;
        }
        byte += Cp1252::encodeInto(byte, text.size() - plainFrom, text.sliced(plainFrom));
        m_used += byte - start;
    }

    bool flushIfFull() { return m_used < kChunkBytes || flush(); }
    bool flush()
    {
        const bool written = m_out.write(m_bytes.data(), m_used) == m_used;
        m_used = 0;
        return written;
    }

private:
    // Where the next `bytes` bytes go; the buffer grows for a row longer than its spare room.
    char *room(qsizetype bytes)
    {
        if (m_used + bytes > qsizetype(m_bytes.size()))
            m_bytes.resize(std::size_t(std::max(m_used + bytes, 2 * qsizetype(m_bytes.size()))));
        return m_bytes.data() + m_used;
    }

    QIODevice &m_out;
    std::vector<char> m_bytes;
    qsizetype m_used = 0;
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
