#include "common/PackedRecords.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace {

// Asks for huge pages over the whole pages inside [begin, begin + bytes), so that a large buffer
// is mapped in pages of 2 MB rather than 4 KB as it is first written. Only a hint: where the
// system has no such pages, nothing changes.
void adviseHugePages(char *begin, qsizetype bytes)
{
#ifdef MADV_HUGEPAGE
    const auto pageSize = quintptr(4096);
    const quintptr first = (quintptr(begin) + pageSize - 1) & ~(pageSize - 1);
    const quintptr last = (quintptr(begin) + quintptr(bytes)) & ~(pageSize - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(begin);
    Q_UNUSED(bytes);
#endif
}

// Copies a field's kept bytes, `bytes`, which lie in the field's room of `capacity` bytes, to
// `to`, which has at least as much room. Most fields are short texts in long rooms: a copy of a
// fixed 16 or 32 bytes from the room's start, one or two vector moves, takes the place of a call
// with a length that changes at every field. Only the bytes of `bytes` count at `to`.
void copyField(char *to, QByteArrayView bytes, const char *room, int capacity)
{
    const auto fixedCopy = [&](qsizetype chunk) {
        std::memcpy(to, room, std::size_t(chunk));
        if (bytes.size() > chunk)
            std::memcpy(to + chunk, room + chunk, std::size_t(bytes.size() - chunk));
    };
    if (bytes.data() != room || capacity < 16)  // leading blanks trimmed, or a short room
        std::memcpy(to, bytes.data(), std::size_t(bytes.size()));
    else if (capacity >= 32)
        fixedCopy(32);
    else
        fixedCopy(16);
}

}  // namespace

// A record's pieces end at 16-bit offsets: a record that could pass 64 KB is refused, in every
// build, before any of it is kept.
void PackedRecords::throwIfPastEnds(qsizetype recordBytes)
{
    if (recordBytes > std::numeric_limits<End>::max())
        throw std::length_error("a packed record would pass 64 KB");
}

PackedRecords::PackedRecords(QList<FieldSpec> fields) : m_fields(std::move(fields))
{
    m_mostBytes = headerBytes();
    for (const FieldSpec &field : m_fields)
        m_mostBytes += field.capacity;
    throwIfPastEnds(m_mostBytes);
}

void PackedRecords::reserve(qsizetype records)
{
    if (records <= 0)
        return;
    const qsizetype room = m_used + records * m_mostBytes;
    try {
        m_starts.reserve(m_starts.size() + records);
        if (m_bytes.size() >= room)
            return;
        m_bytes.resize(room);  // the new bytes are left as they are: no page is touched yet
    } catch (const std::bad_alloc &) {
        return;
    }
    adviseHugePages(m_bytes.data() + m_used, m_bytes.size() - m_used);
}

void PackedRecords::append(const char *record, QByteArrayView extra)
{
    const qsizetype most = m_mostBytes + extra.size();
    throwIfPastEnds(most);
    if (m_used + most > m_bytes.size())
        m_bytes.resize(std::max(2 * m_bytes.size(), m_used + most));
    char *const begin = m_bytes.data() + m_used;
    char *next = begin + headerBytes();
    const auto endHere = [begin, &next](qsizetype piece) {
        const End end = End(next - begin);
        std::memcpy(begin + piece * qsizetype(sizeof(End)), &end, sizeof end);
    };
    // Every field's kept bytes are found before any is copied: the reads of one record's fields,
    // each in a cache line of its own, then overlap, where finding each after the copy before it
    // would wait for them one at a time.
    QVarLengthArray<QByteArrayView, 32> kept(m_fields.size());
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        const FieldSpec &spec = m_fields.at(index);
        kept[index] = FixedField::trimmed(record, spec.offset, spec.capacity);
    }
    for (qsizetype index = 0; index < m_fields.size(); ++index) {
        const FieldSpec &spec = m_fields.at(index);
        copyField(next, kept[index], record + spec.offset + 1, spec.capacity);
        next += kept[index].size();
        endHere(index);
    }
    if (!extra.isEmpty()) {  // an empty view may have no data at all
        std::memcpy(next, extra.data(), std::size_t(extra.size()));
        next += extra.size();
    }
    endHere(m_fields.size());
    m_starts.append(m_used);
    m_used = next - m_bytes.constData();
}

void PackedRecords::squeeze()
{
    m_bytes.resize(m_used);
    m_bytes.squeeze();
    m_starts.squeeze();
}

QByteArrayView PackedRecords::field(qsizetype record, int index) const
{
    const char *const begin = m_bytes.constData() + m_starts.at(record);
    const auto endOf = [begin](qsizetype piece) {
        End end;
        std::memcpy(&end, begin + piece * qsizetype(sizeof(End)), sizeof end);
        return qsizetype(end);
    };
    const qsizetype from = index == 0 ? headerBytes() : endOf(index - 1);
    return QByteArrayView(begin + from, endOf(index) - from);
}
