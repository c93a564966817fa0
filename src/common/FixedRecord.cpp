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
    // Trimming the bytes before decoding gives the same text, as the codes 0 to 32 are the same
    // in Windows-1252 and in Unicode, and builds one string instead of two.
    return Cp1252::decode(trimmed(record, offset, capacity));
}

QString flagText(bool yes) { return yes ? QStringLiteral("Sì") : QStringLiteral("No"); }

Flag readFlag(const QString &storedText)
{
    // A character outside the code page becomes '?', so such a text stays neither.
    return readFlag(QByteArrayView(Cp1252::encode(storedText)));
}

Flag readFlag(QByteArrayView storedBytes)
{
    const QByteArrayView text = Text::trimmedBytes(storedBytes);
    if (text == QByteArrayView("S\xEC"))  // "Sì" in Windows-1252
        return Flag::Yes;
    if (text == QByteArrayView("No"))
        return Flag::No;
    return Flag::Neither;
}

}  // namespace FixedField
