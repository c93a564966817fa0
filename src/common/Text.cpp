#include "common/Text.h"

#include <QDate>
#include <QVarLengthArray>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isTrimmed(QChar c) { return c.unicode() <= 32; }

QString mapAZ(const QString &text, char from, char to)
{
    QString out = text;
    const int shift = to - from;
    for (QChar &c : out) {
        if (c.unicode() >= ushort(from) && c.unicode() <= ushort(from + 25))
            c = QChar(c.unicode() + shift);
    }
    return out;
}

// Parses a run of ASCII digits (1 to maxDigits of them) into a number.
bool parseDigits(QStringView part, int maxDigits, int &value)
{
    if (part.isEmpty() || part.size() > maxDigits)
        return false;
    value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

// Appends the ASCII digits of `part`, or "0" for an empty part; false when `part` holds anything
// but digits.
bool appendDigits(QVarLengthArray<char, 64> &ascii, QStringView part)
{
    if (part.isEmpty()) {
        ascii.append('0');
        return true;
    }
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        ascii.append(char(c.unicode()));
    }
    return true;
}

// Parses an amount written with a decimal comma and no thousands separator. An optional sign
// and surrounding blanks are accepted; anything else makes the conversion fail. The text is read
// in place into "<sign><whole>.<fraction>" and converted without the locale: the cost summary
// reads the amount of every record of a year.
bool parseAmount(QStringView text, double &value)
{
    QStringView rest = Text::trimmedView(text);
    QVarLengthArray<char, 64> ascii;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        ascii.append(char(rest.front().unicode()));
        rest = rest.sliced(1);
    }
    const qsizetype comma = rest.indexOf(u',');
    const QStringView whole = comma < 0 ? rest : rest.first(comma);
    const QStringView fraction = comma < 0 ? QStringView() : rest.sliced(comma + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    if (!appendDigits(ascii, whole))
        return false;
    ascii.append('.');
    if (!appendDigits(ascii, fraction))  // a second comma is no digit either
        return false;
    bool ok = false;
    value = QByteArrayView(ascii.constData(), ascii.size()).toDouble(&ok);
    return ok && std::isfinite(value);
}

// The runtime's general floating-point format: up to 15 significant digits, no trailing zeros,
// plain notation from 0.00001 up to 15 whole digits and scientific notation beyond.
// (printf's %G alone would already switch to scientific notation below 0.0001.)
QString generalFormat(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);  // the exponent after rounding
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    if (value == 0 || exponent < -5 || exponent >= 15) {
        std::snprintf(buffer, sizeof buffer, "%.15G", value);
        return QString::fromLatin1(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "%.*f", 14 - exponent, value);
    QString t = QString::fromLatin1(buffer);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t;
}

// The date in `whole`, already trimmed.
QDate dateOf(QStringView whole)
{
    // Day and month take one or two digits and the year two or four digits, as the runtime's
    // conversion under "dd/mm/yyyy" does; a two-digit year falls in 2000-2099. The parts are read
    // in place: the list windows convert the date of every record of a year.
    const qsizetype first = whole.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : whole.indexOf(u'/', first + 1);
    if (second < 0 || whole.indexOf(u'/', second + 1) >= 0)
        return {};
    const QStringView yearPart = whole.sliced(second + 1);
    int day = 0, month = 0, year = 0;
    if (!parseDigits(whole.first(first), 2, day)
        || !parseDigits(whole.sliced(first + 1, second - first - 1), 2, month)
        || !parseDigits(yearPart, 4, year) || yearPart.size() == 3)
        return {};
    if (yearPart.size() <= 2)
        year += 2000;
    if (year < 1)
        return {};
    return QDate(year, month, day);  // invalid when the day does not exist
}

}  // namespace

namespace Text {

QString Trim(const QString &text)
{
    const QStringView kept = trimmedView(text);
    return text.mid(kept.constData() - text.constData(), kept.size());  // shares `text` when nothing goes
}

QStringView trimmedView(QStringView text)
{
    while (!text.isEmpty() && isTrimmed(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isTrimmed(text.back()))
        text.chop(1);
    return text;
}

QStringView widen(QLatin1StringView text, WideUnits &units)
{
    units.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        units[i] = static_cast<unsigned char>(text.data()[i]);
    return QStringView(units.constData(), units.size());
}

QString UpperAZ(const QString &text) { return mapAZ(text, 'a', 'A'); }
QString LowerAZ(const QString &text) { return mapAZ(text, 'A', 'a'); }

}  // namespace Text

QString LeftStr(const QString &text, std::uint16_t count) { return text.left(count); }

QString RightStr(const QString &text, std::uint16_t count) { return text.right(count); }

QString MidStr(const QString &text, std::uint16_t start, std::uint16_t count)
{
    const qsizetype from = start == 0 ? 0 : start - 1;
    if (from >= text.size() || count == 0)
        return {};
    return text.mid(from, count);
}

bool IsStrANumber(QStringView text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QDate ToDate(const QString &text) { return dateOf(Text::trimmedView(text)); }

QDate ToDate(QLatin1StringView text)
{
    Text::WideUnits units;
    return dateOf(Text::trimmedView(Text::widen(text, units)));
}

bool IsDate(const QString &text) { return ToDate(text).isValid(); }

double Rounder(double value, int decimals)
{
    // Halves go away from zero: a negative value is the mirror of its positive, so that -1
    // stays -1 (trunc(-10000 + 0.5) would make it -0.9999).
    if (value < 0)
        return -Rounder(-value, decimals);
    double factor = 1;
    for (int i = 0; i < decimals; ++i)
        factor *= 10;
    return std::trunc(value * factor + 0.5) / factor;
}

std::optional<double> ToAmount(const QString &text)
{
    double value = 0;
    if (!parseAmount(text, value))
        return std::nullopt;
    return value;
}

std::optional<double> ToAmount(QLatin1StringView text)
{
    Text::WideUnits units;
    double value = 0;
    if (!parseAmount(Text::widen(text, units), value))
        return std::nullopt;
    return value;
}

QString FormatImporto(const QString &text, int decimals)
{
    const QString zero = QStringLiteral("0,00");
    double number = 0;
    if (Text::Trim(text).isEmpty() || !parseAmount(text, number))
        return zero;
    const double value = Rounder(number, decimals);
    if (!std::isfinite(value))  // too large to scale by the decimals: not an amount
        return zero;
    QString t = generalFormat(value).replace(u'.', u',');
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    if (!t.contains(u','))
        t += QStringLiteral(",00");
    if (t.size() >= 2 && t.at(t.size() - 2) == u',')
        t += u'0';
    return t;
}
