#pragma once
// Text routines shared by every window. Case changes touch only a-z/A-Z: accented letters keep
// their case everywhere in the program.
#include <QByteArrayView>
#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>

namespace Text {

// Removes every character with code 0 to 32 at both ends, nothing inside.
QString Trim(const QString &text);
// The same as a view into `text`, and on single-byte text.
QStringView trimmedView(QStringView text);
inline QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && blank(bytes[begin]))
        ++begin;
    while (end > begin && blank(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}
// Single-byte text, such as a record field's bytes, as UTF-16 units kept in `units`, each byte
// the character of its own code: for the routines that read digits and signs, so that a field of
// every record is read without making a string of it.
using WideUnits = QVarLengthArray<char16_t, 64>;
QStringView widen(QLatin1StringView text, WideUnits &units);
QString UpperAZ(const QString &text);
QString LowerAZ(const QString &text);
// One character with only A-Z lowered, or only a-z raised: a Windows-1252 byte or a UTF-16 unit.
template <typename Char>
constexpr Char lowerAZ(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c + 32) : c;
}
template <typename Char>
constexpr Char upperAZ(Char c)
{
    return c >= Char('a') && c <= Char('z') ? Char(c - 32) : c;
}
// True when `lowered` (`wanted` characters, already without A-Z) occurs in `text` (`length`
// characters) with the text's A-Z lowered; never for an empty `lowered`. Nothing is copied:
// searches and find-next test every line or field of a year this way.
template <typename Char>
bool containsLowered(const Char *text, qsizetype length, const Char *lowered, qsizetype wanted)
{
    if (wanted == 0)
        return false;
    for (qsizetype start = 0; start + wanted <= length; ++start) {
        if (lowerAZ(text[start]) != lowered[0])
            continue;
        qsizetype i = 1;
        while (i < wanted && lowerAZ(text[start + i]) == lowered[i])
            ++i;
        if (i == wanted)
            return true;
    }
    return false;
}

}  // namespace Text

QString LeftStr(const QString &text, std::uint16_t count);
QString RightStr(const QString &text, std::uint16_t count);
// start counts from 1 (0 counts as 1); empty when start lies beyond the end or count is 0.
QString MidStr(const QString &text, std::uint16_t start, std::uint16_t count);
// True when every character is an ASCII digit; true for the empty text.
bool IsStrANumber(QStringView text);
// True when text is a date that exists, written day/month/year.
bool IsDate(const QString &text);
// The date written day/month/year; an invalid date when the text is not one.
QDate ToDate(const QString &text);
// The same from single-byte text, such as a record field's bytes.
QDate ToDate(QLatin1StringView text);
// Rounds to `decimals` places, halves up; a negative value rounds as the mirror of its positive.
double Rounder(double value, int decimals);
// The amount written with a decimal comma, no thousands separator and an optional sign; nothing
// when the text is not one ("1.234,56" is not).
std::optional<double> ToAmount(const QString &text);
std::optional<double> ToAmount(QLatin1StringView text);
// Normalises an amount typed with a decimal comma: at least two decimals, at most `decimals`.
QString FormatImporto(const QString &text, int decimals);
