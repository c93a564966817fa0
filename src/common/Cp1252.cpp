#include "common/Cp1252.h"

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; the other bytes are their own code point. The five bytes
// the code page leaves undefined decode to the control character of the same code.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character that is not its own code point: one of the 0x80 to 0x9F block, or '?'.
char encodeOther(char16_t u)
{
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

namespace Cp1252 {

qsizetype encodeInto(char *out, qsizetype room, QStringView text)
{
    const char16_t *next = text.utf16();
    const char16_t *const end = next + text.size();
    char *byte = out;
    char *const full = out + room;
    while (next < end && byte < full) {
        const char16_t u = *next++;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *byte++ = char(u);
            continue;
        }
        // A character outside the basic plane is one character, so one '?'.
        if (QChar::isHighSurrogate(u) && next < end && QChar::isLowSurrogate(*next))
            ++next;
        *byte++ = encodeOther(u);
    }
    return byte - out;
}

void encodeInto(QByteArray &out, QStringView text)
{
    // One byte a UTF-16 unit at most: the room is made once and what a surrogate pair spared
    // is given back.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    out.truncate(at + encodeInto(out.data() + at, text.size(), text));
}

QByteArray encode(QStringView text)
{
    QByteArray out;
    encodeInto(out, text);
    return out;
}

std::optional<QByteArray> encodeExactly(QStringView text)
{
    QByteArray bytes = encode(text);
    if (decode(bytes) != text)  // a '?' that stands for a character without a byte
        return std::nullopt;
    return bytes;
}

QString decode(const char *bytes, qsizetype length)
{
    QString out(length, Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return out;
}

}  // namespace Cp1252
