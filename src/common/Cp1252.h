#pragma once
// The single-byte code page of the record files: Windows-1252.
#include <QByteArray>
#include <QString>

namespace Cp1252 {

// A character that Windows-1252 cannot hold becomes '?'.
QByteArray encode(const QString &text);
QString decode(const char *bytes, qsizetype length);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }

}  // namespace Cp1252
