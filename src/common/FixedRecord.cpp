#include "common/FixedRecord.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <algorithm>
#include <cstring>

namespace FixedField {

void store(char *record, int offset, int capacity, const QString &value)
{
    const QByteArray bytes = Cp1252::encode(Text::Trim(value));
    const int kept = int(std::min<qsizetype>(bytes.size(), capacity));
    record[offset] = char(kept);
    std::memcpy(record + offset + 1, bytes.constData(), std::size_t(kept));
}

QString load(const char *record, int offset, int capacity)
{
    const int length = std::min(int(static_cast<unsigned char>(record[offset])), capacity);
    return Text::Trim(Cp1252::decode(record + offset + 1, length));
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
