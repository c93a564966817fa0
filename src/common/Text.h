#pragma once
// Text routines shared by every window. Case changes touch only a-z/A-Z: accented letters keep
// their case everywhere in the program.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace Text {

// Removes every character with code 0 to 32 at both ends, nothing inside.
QString Trim(const QString &text);
QString UpperAZ(const QString &text);
QString LowerAZ(const QString &text);
// Appends `value`, trimmed, then filled with blanks or cut to `width` characters: one column of
// a list line.
void appendPadded(QString &line, const QString &value, int width);
// The same column as a text of its own.
QString padOrCut(const QString &value, int width);

}  // namespace Text

QString LeftStr(const QString &text, std::uint16_t count);
QString RightStr(const QString &text, std::uint16_t count);
// start counts from 1 (0 counts as 1); empty when start lies beyond the end or count is 0.
QString MidStr(const QString &text, std::uint16_t start, std::uint16_t count);
// True when every character is an ASCII digit; true for the empty text.
bool IsStrANumber(const QString &text);
// True when text is a date that exists, written day/month/year.
bool IsDate(const QString &text);
// The date written day/month/year; an invalid date when the text is not one.
QDate ToDate(const QString &text);
// Rounds to `decimals` places, halves up; a negative value rounds as the mirror of its positive.
double Rounder(double value, int decimals);
// The amount written with a decimal comma, no thousands separator and an optional sign; nothing
// when the text is not one ("1.234,56" is not).
std::optional<double> ToAmount(const QString &text);
// Normalises an amount typed with a decimal comma: at least two decimals, at most `decimals`.
QString FormatImporto(const QString &text, int decimals);
