#pragma once
// The single-byte code page of the record files: Windows-1252.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace Cp1252 {

// A character that Windows-1252 cannot hold becomes '?'; one outside the basic plane (a pair of
// UTF-16 units) becomes one '?'.
QByteArray encode(QStringView text);
// Appends the bytes of `text` to `out`, growing it once.
void encodeInto(QByteArray &out, QStringView text);
// Writes the bytes of `text` to `out` until `room` bytes are written; returns how many it wrote.
qsizetype encodeInto(char *out, qsizetype room, QStringView text);

// The bytes of `text`, or nothing when a character of it has no byte: a text that no stored
// bytes can equal or hold.
std::optional<QByteArray> encodeExactly(QStringView text);

QString decode(const char *bytes, qsizetype length);
inline QString decode(QByteArrayView bytes) { return decode(bytes.data(), bytes.size()); }

}  // namespace Cp1252
