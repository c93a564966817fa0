#include "common/FixedRecord.h"

#include "common/Cp1252.h"
#include "common/Text.h"

namespace FixedField {

void store(char *record, int offset, int capacity, const QString &value)
{
    // Encoded straight into the record, stopping at the capacity.
    record[offset] = char(Cp1252::encodeInto(record + offset + 1, capacity, Text::Trim(value)));
}

QString load(const char *record, int offset, int capacity)
{
    // Trimming the bytes before decoding builds one string instead of two.
    return Cp1252::decode(storedBytes(record, offset, capacity));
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
