/*
 * Scrambles a password by XOR with a rolling 16-bit key: each character's low byte is XORed with
 * the key's high byte and written as two uppercase hex digits, and the key then advances from that
 * scrambled byte. Because the key follows the scrambled bytes, Desencripta rebuilds the same key
 * sequence from the hex text alone. For example, a first character 'A' (0x41) gives 0x41 ^ 0x5D =
 * 0x1C, written "1C".
 */
#include "shell/Crypt.h"

#include <QList>

namespace {

constexpr quint16 kStartKey = 0x5D3B;

quint16 nextKey(quint16 key, quint8 scrambled)
{
    // The sum and product may exceed 16 bits; the cast keeps only the low 16 bits.
    return quint16((quint32(scrambled) + key) * 34063u + 3866u);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    quint16 key = kStartKey;
    for (QChar ch : text) {
        const auto scrambled = quint8((ch.unicode() & 0xFF) ^ (key >> 8));
        out += QChar(digits[scrambled >> 4]);
        out += QChar(digits[scrambled & 0x0F]);
        key = nextKey(key, scrambled);
    }
    return out;
}

QString TCrypt::Desencripta(const QString &hex)
{
    // Every pair is converted before any character is produced, so a bad pair anywhere fails
    // the whole text.
    const qsizetype pairs = hex.size() / 2;
    QList<quint8> values;
    values.reserve(pairs);
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = hexValue(hex.at(2 * i));
        const int low = hexValue(hex.at(2 * i + 1));
        if (high < 0 || low < 0)
            throw ConvertError("'" + hex.mid(2 * i, 2).toStdString()
                               + "' is not a valid hexadecimal value");
        values.append(quint8(high * 16 + low));
    }
    QString out;
    out.reserve(pairs);
    quint16 key = kStartKey;
    for (quint8 scrambled : values) {
        // Each output character has a code from 0 to 255.
        out += QChar(char16_t(scrambled ^ (key >> 8)));
        key = nextKey(key, scrambled);
    }
    return out;
}
