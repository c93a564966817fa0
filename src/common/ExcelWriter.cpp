#include "common/ExcelWriter.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cstdint>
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
// The most bytes one byte of a text takes in the file: "&amp;".
constexpr qsizetype kMostBytesWritten = 5;

// The entity that stands for a byte that would read as markup; empty for the others.
QByteArrayView entityOf(char c)
{
    switch (c) {
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '&': return "&amp;";
    default: return {};
    }
}

bool isMarkup(char c) { return c == '<' || c == '>' || c == '&'; }

// True when one of the eight bytes of `word` is a byte that entityOf() replaces: each byte of
// `word` compared at once, with the bit test for a zero byte on `word` against each of them.
bool holdsMarkup(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto holds = [word](char c) {
        const std::uint64_t differences = word ^ (ones * static_cast<unsigned char>(c));
        return (differences - ones) & ~differences & highs;
    };
    return (holds('<') | holds('>') | holds('&')) != 0;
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
    // The same for a fixed piece, copied with its length known at compile time: two such pieces
    // go round every cell of the export.
    template <std::size_t N>
    void appendMarkup(const char (&ascii)[N])
    {
        std::memcpy(room(N - 1), ascii, N - 1);
        m_used += N - 1;
    }

    // A text as stored, in the file's code page, each markup character as its entity.
    void appendText(QStringView text)
    {
        m_scratch.resize(0);
        Cp1252::encodeInto(m_scratch, text);
        appendBytes(m_scratch);
    }

    // Bytes in the file's code page, each markup character as its entity. Most cells hold no
    // markup character: their bytes go eight at a time.
    void appendBytes(QByteArrayView bytes)
    {
        char *const start = room(bytes.size() * kMostBytesWritten);
        char *byte = start;
        const char *from = bytes.data();
        const char *const end = from + bytes.size();
        for (std::uint64_t word; end - from >= 8; from += 8, byte += 8) {
            std::memcpy(&word, from, sizeof word);
            if (holdsMarkup(word))
                break;
            std::memcpy(byte, &word, sizeof word);
        }
        for (; from < end; ++from) {
            if (!isMarkup(*from)) {
                *byte++ = *from;
                continue;
            }
            const QByteArrayView entity = entityOf(*from);
            std::memcpy(byte, entity.data(), std::size_t(entity.size()));
            byte += entity.size();
        }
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
        if (m_used + bytes > qsizetype(m_bytes.size())) [[unlikely]]
            grow(m_used + bytes);
        return m_bytes.data() + m_used;
    }
    // Kept out of room(), which every piece of every cell asks.
    Q_NEVER_INLINE void grow(qsizetype bytes)
    {
        m_bytes.resize(std::size_t(std::max(bytes, 2 * qsizetype(m_bytes.size()))));
    }

    QIODevice &m_out;
    std::vector<char> m_bytes;
    qsizetype m_used = 0;
    QByteArray m_scratch;  // a text's bytes before they are escaped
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
    return writeExcel(out, sheetName, headers, rows, [&cell](int row, int column, QByteArray &scratch) {
        scratch.resize(0);
        Cp1252::encodeInto(scratch, cell(row, column));
        return QByteArrayView(scratch);
    });
}

bool writeExcel(QIODevice &out, const QString &sheetName, const QList<ExcelHeader> &headers,
                int rows, const ExcelCellBytes &cell)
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
    QByteArray scratch;
    for (int row = 0; row < rows; ++row) {
        writer.appendMarkup("<tr>");
        for (int column = 1; column <= columns; ++column) {
            writer.appendMarkup(kDataCellOpen);
            writer.appendBytes(Text::trimmedBytes(cell(row, column, scratch)));
            writer.appendMarkup(kCellClose);
        }
        writer.appendMarkup("</tr>");
        if (!writer.flushIfFull())
            return false;
    }
    writer.appendMarkup(kClosing);
    return writer.flush() && flushDevice(out);
}
