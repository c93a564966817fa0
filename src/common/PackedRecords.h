#pragma once
// Records cut down to the fields a window shows: each field's kept text, trimmed, in Windows-1252,
// one record after another with nothing in between. A grid of a whole year holds about the text
// it shows, not a copy of the file, and the export copies each field's bytes as they are.
#include "common/FixedRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class PackedRecords {
public:
    PackedRecords() : PackedRecords(QList<FieldSpec>()) {}
    // Keeps `fields` of every record appended, in this order. Throws std::length_error when the
    // fields together, with their offsets, pass 64 KB.
    explicit PackedRecords(QList<FieldSpec> fields);

    // Makes room for `records` more records of full fields at once. Only the pages the records
    // take are ever touched, and they are asked for as huge pages where the system has them. The
    // room is only asked for: where the process may not take that much address space, nothing
    // is reserved and the records take room as they come, so that a short list of a large year
    // is still made.
    void reserve(qsizetype records);
    // Keeps the fields of `record` (its bytes), then `extra`: bytes the window works out from the
    // record, read back as field number fieldCount(). Throws std::length_error, keeping nothing,
    // when `extra` would take the record past 64 KB.
    void append(const char *record, QByteArrayView extra = {});
    // Gives back the room reserved and not used.
    void squeeze();

    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    int fieldCount() const { return int(m_fields.size()); }
    // Field `index` of record `record` (both from 0): the bytes FixedField::trimmed gives.
    QByteArrayView field(qsizetype record, int index) const;

private:
    // Where a record's pieces end, from the record's start, one 16-bit offset each.
    using End = quint16;

    static void throwIfPastEnds(qsizetype recordBytes);
    qsizetype headerBytes() const { return qsizetype(m_fields.size() + 1) * qsizetype(sizeof(End)); }

    QList<FieldSpec> m_fields;
    qsizetype m_mostBytes = 0;  // a record whose fields are all full, extra piece aside
    QByteArray m_bytes;         // each record: the ends of its pieces, then the pieces; then room
    qsizetype m_used = 0;       // the bytes of m_bytes the records take
    QList<qsizetype> m_starts;  // where each record starts in m_bytes
};
