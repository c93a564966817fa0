#include "common/FixedRecord.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <algorithm>

namespace FixedField {

void store(char *record, int offset, int capacity, const QString &value)
{
    // Encoded straight into the record, stopping at the capacity.
    record[offset] = char(Cp1252::encodeInto(record + offset + 1, capacity, Text::Trim(value)));
}

QString load(const char *record, int offset, int capacity)
{
    // Trimming the bytes before decoding gives the same text, as the codes 0 to 32 are the same
    // in Windows-1252 and in Unicode, and builds one string instead of two.
    const char *begin = record + offset + 1;
    const char *end = begin + std::min(int(static_cast<unsigned char>(record[offset])), capacity);
    const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (begin < end && trimmed(*begin))
        ++begin;
    while (end > begin && trimmed(end[-1]))
        --end;
    return Cp1252::decode(begin, end - begin);
}

QByteArrayView stored(const char *record, int offset, int capacity)
{
    return {record + offset + 1, std::min(int(static_cast<unsigned char>(record[offset])), capacity)};
}

QString flagText(bool yes) { return yes ? QStringLiteral("Sì") : QStringLiteral("No"); }

Flag readFlag(const QString &storedText)
{
    const QString text = Text::Trim(storedText);
    if (text == QStringLiteral("Sì"))
        return Flag::Yes;
    if (text == QStringLiteral("No"))
        return Flag::No;
    return Flag::Neither;
}

}  // namespace FixedField
