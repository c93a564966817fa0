#pragma once
// Fixed-capacity text fields and the records built from them.
//
// A field of capacity C is one length byte L followed by C bytes, the first L of them the text in
// Windows-1252. Storing trims the text and cuts it to C; the bytes after the kept text are left
// as the record buffer held them. Reading takes min(L, C) bytes and trims the result.
#include "common/Text.h"

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>

namespace FixedField {

void store(char *record, int offset, int capacity, const QString &value);
QString load(const char *record, int offset, int capacity);
// The field's stored text as bytes, untrimmed: the min(L, C) bytes after the length byte.
inline QByteArrayView stored(const char *record, int offset, int capacity)
{
    return {record + offset + 1, std::min(int(static_cast<unsigned char>(record[offset])), capacity)};
}
// The same without the codes 0 to 32 at both ends: the bytes of the text load() reads. Every
// byte is one character, so a list line or a grid cell is built from these without decoding the
// field first. Inline: lists and grids read every shown field of a year this way.
inline QByteArrayView trimmed(const char *record, int offset, int capacity)
{
    return Text::trimmedBytes(stored(record, offset, capacity));
}

// The yes/no flag field: capacity 2, "Sì" or "No".
enum class Flag { Yes, No, Neither };
QString flagText(bool yes);
Flag readFlag(const QString &storedText);
// The same from the field's Windows-1252 bytes, as a list's scan tests a flag of every record.
Flag readFlag(QByteArrayView storedBytes);

}  // namespace FixedField

struct FieldSpec {
    const char *name;
    int offset;
    int capacity;
};

// Lays fields end to end from offset 0, each taking its capacity plus the length byte.
template <std::size_t N>
constexpr std::array<FieldSpec, N> layOut(const std::array<std::pair<const char *, int>, N> &fields)
{
    std::array<FieldSpec, N> specs{};
    int offset = 0;
    for (std::size_t i = 0; i < N; ++i) {
        specs[i] = FieldSpec{fields[i].first, offset, fields[i].second};
        offset += fields[i].second + 1;
    }
    return specs;
}

template <std::size_t N>
constexpr int recordSizeOf(const std::array<FieldSpec, N> &specs)
{
    return specs[N - 1].offset + specs[N - 1].capacity + 1;
}

// A record buffer: all zeros at start, then whatever was last read or written into it.
template <typename FieldEnum, std::size_t N, const std::array<FieldSpec, N> &Layout>
class FixedRecord {
public:
    static constexpr int Size = recordSizeOf(Layout);
    static constexpr std::size_t FieldCount = N;
    static const std::array<FieldSpec, N> &layout() { return Layout; }

    QString get(FieldEnum field) const { return get(m_bytes.data(), field); }
    // A field read straight from a record's bytes, for scans that never copy the record.
    static QString get(const char *bytes, FieldEnum field)
    {
        const FieldSpec &f = Layout[std::size_t(field)];
        return FixedField::load(bytes, f.offset, f.capacity);
    }
    // The field's bytes as stored, and trimmed (FixedField::stored and trimmed).
    static QByteArrayView stored(const char *bytes, FieldEnum field)
    {
        const FieldSpec &f = Layout[std::size_t(field)];
        return FixedField::stored(bytes, f.offset, f.capacity);
    }
    static QByteArrayView trimmed(const char *bytes, FieldEnum field)
    {
        const FieldSpec &f = Layout[std::size_t(field)];
        return FixedField::trimmed(bytes, f.offset, f.capacity);
    }
    void set(FieldEnum field, const QString &value) { set(m_bytes.data(), field, value); }
    static void set(char *bytes, FieldEnum field, const QString &value)
    {
        const FieldSpec &f = Layout[std::size_t(field)];
        FixedField::store(bytes, f.offset, f.capacity, value);
    }
    FixedField::Flag flag(FieldEnum field) const { return flag(m_bytes.data(), field); }
    static FixedField::Flag flag(const char *bytes, FieldEnum field)
    {
        return FixedField::readFlag(stored(bytes, field));
    }
    void setFlag(FieldEnum field, bool yes) { set(field, FixedField::flagText(yes)); }

    char *data() { return m_bytes.data(); }
    const char *data() const { return m_bytes.data(); }

private:
    std::array<char, Size> m_bytes{};
};
