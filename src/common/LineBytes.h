#pragma once
// A list line built from a record's bytes: one Windows-1252 byte a character, each field copied
// as the record stores it, so that a line costs one decoding and one string, not one per field.
#include "common/Cp1252.h"
#include "common/Text.h"

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>

class LineBytes {
public:
    void append(QByteArrayView bytes) { m_bytes.append(bytes.data(), bytes.size()); }
    // `value`, trimmed, then filled with blanks or cut to `width` bytes: one column of a line.
    void appendPadded(QByteArrayView value, int width)
    {
        const QByteArrayView trimmed = Text::trimmedBytes(value);
        const qsizetype kept = std::min<qsizetype>(trimmed.size(), width);
        m_bytes.append(trimmed.data(), kept);
        m_bytes.insert(m_bytes.cend(), width - kept, ' ');
    }

    QByteArrayView bytes() const { return {m_bytes.constData(), m_bytes.size()}; }
    QString text() const { return Cp1252::decode(m_bytes.constData(), m_bytes.size()); }

private:
    QVarLengthArray<char, 512> m_bytes;  // room for the longest line of a record on the stack
};
