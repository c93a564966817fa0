// Records cut down to the fields a grid shows: each field kept as FixedField::load reads it, every
// record whole however far the room grows, none past 64 KB, and a grid of such records exported byte for byte as
// the texts of its cells would be.
#include "common/Cp1252.h"
#include "common/ExcelWriter.h"
#include "common/FixedRecord.h"
#include "common/GridModel.h"
#include "common/PackedRecords.h"

#include <QBuffer>
#include <QtTest>
#include <stdexcept>

namespace {

// A record of two fields: the field under test, of `capacity` bytes, then a four-byte neighbour
// holding "zz", so that a copy that runs past its field or takes the neighbour's bytes shows.
QByteArray twoFieldRecord(int capacity, const QByteArray &slot)
{
    QByteArray record(capacity + 1 + 5, '#');
    record.replace(0, slot.size(), slot);
    record.replace(capacity + 1, 3, "\x02zz");
    return record;
}

QList<FieldSpec> twoFields(int capacity) { return {{"Campo", 0, capacity}, {"Vicino", capacity + 1, 4}}; }

QByteArray exported(const QList<ExcelHeader> &headers, int rows, const ExcelCell &text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeExcel(buffer, QStringLiteral("S"), headers, rows, text) ? buffer.data() : QByteArray("failed");
}

QByteArray exported(const QList<ExcelHeader> &headers, int rows, const ExcelCellBytes &bytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writeExcel(buffer, QStringLiteral("S"), headers, rows, bytes) ? buffer.data() : QByteArray("failed");
}

}  // namespace

class TestPackedRecords : public QObject {
    Q_OBJECT
private slots:
    // The slot is the length byte and the bytes after it; '#' fills the rest of the room.
    void keepsEachFieldAsItIsRead_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("short room") << 5 << QByteArray("\x03" "abc") << QByteArray("abc");
        QTest::newRow("empty") << 40 << QByteArray(1, '\0') << QByteArray();
        QTest::newRow("bytes past the length left out") << 40 << QByteArray("\x02" "abcdef") << QByteArray("ab");
        QTest::newRow("blanks and controls trimmed") << 40 << QByteArray("\x08 \t ab \r\n") << QByteArray("ab");
        QTest::newRow("only blanks") << 40 << QByteArray("\x03   ") << QByteArray();
        QTest::newRow("length past the room cut to it") << 5 << QByteArray("\xFF" "abcdefgh") << QByteArray("abcde");
        QTest::newRow("code page bytes as stored") << 20 << QByteArray("\x05\x80\x81\x9F\xE0<") << QByteArray("\x80\x81\x9F\xE0<");
        QTest::newRow("16-byte room, full") << 16 << "\x10" + QByteArray("0123456789abcdef")
                                            << QByteArray("0123456789abcdef");
        QTest::newRow("20-byte room, past 16 bytes") << 20 << "\x13" + QByteArray(19, 'q') << QByteArray(19, 'q');
        QTest::newRow("long room, past 32 bytes") << 250 << "\x21" + QByteArray(33, 'w') << QByteArray(33, 'w');
        QTest::newRow("long room, leading blanks") << 250 << "\x24   " + QByteArray(33, 'w') << QByteArray(33, 'w');
        QTest::newRow("long room, full") << 250 << "\xFA" + QByteArray(250, 'k') << QByteArray(250, 'k');
    }
    void keepsEachFieldAsItIsRead()
    {
        QFETCH(int, capacity);
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, kept);
        const QByteArray record = twoFieldRecord(capacity, slot);
        PackedRecords records(twoFields(capacity));
        records.append(record.constData());

        QCOMPARE(records.size(), 1);
        QCOMPARE(records.field(0, 0).toByteArray(), kept);
        QCOMPARE(Cp1252::decode(records.field(0, 0)), FixedField::load(record.constData(), 0, capacity));
        QCOMPARE(records.field(0, 1).toByteArray(), QByteArray("zz"));
        QVERIFY(records.field(0, 2).isEmpty());  // no extra piece given
    }

    // Far more records than the room made at first: every one keeps its own fields and piece.
    void everyRecordWholeAsTheRoomGrows()
    {
        PackedRecords records(twoFields(40));
        records.reserve(2);
        const auto text = [](int n) { return QByteArray::number(n).repeated(n % 9 + 1).left(40); };
        for (int n = 0; n < 3000; ++n) {
            const QByteArray field = text(n);
            const QByteArray record = twoFieldRecord(40, char(field.size()) + field);
            records.append(record.constData(), QByteArray::number(-n));
        }
        records.squeeze();
        QCOMPARE(records.size(), 3000);
        for (int n = 0; n < 3000; ++n) {
            QCOMPARE(records.field(n, 0).toByteArray(), text(n));
            QCOMPARE(records.field(n, 1).toByteArray(), QByteArray("zz"));
            QCOMPARE(records.field(n, records.fieldCount()).toByteArray(), QByteArray::number(-n));
        }
    }

    // A record's pieces end at 16-bit offsets: fields that could pass 64 KB are refused at once,
    // and a piece that would take a record past it is refused with nothing kept, in every build.
    void aRecordPast64KBIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::length_error, PackedRecords({{"Campo", 0, 40000}, {"Altro", 40001, 30000}}));

        PackedRecords records(twoFields(40));
        const QByteArray record = twoFieldRecord(40, "\x02" "ab");
        records.append(record.constData());
        QVERIFY_THROWS_EXCEPTION(std::length_error, records.append(record.constData(), QByteArray(65535, 'x')));
        records.append(record.constData(), "ok");
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.field(1, 0).toByteArray(), QByteArray("ab"));
        QCOMPARE(records.field(1, records.fieldCount()).toByteArray(), QByteArray("ok"));
    }

    // The export of a grid of packed records, cells copied as bytes, is the export of its cells'
    // texts: kept fields, a cell put together from two, an edit, after a sort by a column.
    void gridExportsItsCellsBytesAsTheirTexts()
    {
        const QList<QByteArray> fieldSlots = {"\x0A  Beta &  ", "\x05<Alfa", "\x06\x80 citt", QByteArray(1, '\0')};
        PackedRecords records(twoFields(30));
        for (const QByteArray &slot : fieldSlots)
            records.append(twoFieldRecord(30, slot).constData());
        GridModel grid({{"colNum", "N.", 60, 0, false}, {"colCampo", "Campo", 100, 100, false},
                        {"colInsieme", "Insieme", 100, 100, true}});
        grid.setRecords(records, [](const PackedRecords &kept, int record, int column, QByteArray &scratch) {
            if (column == 0) {
                scratch.setNum(record + 1);
                return QByteArrayView(scratch);
            }
            if (column == 1)
                return kept.field(record, 0);
            scratch.resize(0);
            scratch.append(kept.field(record, 0)).append(' ').append(kept.field(record, 1));
            return QByteArrayView(scratch);
        });
        QCOMPARE(grid.cell(0, 1), QStringLiteral("Beta &"));
        QCOMPARE(grid.cell(3, 2), QStringLiteral(" zz"));
        QVERIFY(grid.setData(grid.index(1, 2), QStringLiteral(" Più > € 🙂 "), Qt::EditRole));
        grid.sortRows(1);
        QCOMPARE(grid.cell(0, 0), QStringLiteral("4"));

        const QList<ExcelHeader> headers{{QStringLiteral("Campo"), 100}, {QStringLiteral("Insieme"), 100}};
        const QByteArray fromTexts = exported(headers, grid.rowCount(), [&grid](int row, int column) {
            return grid.cell(row, column);
        });
        const QByteArray fromBytes = exported(headers, grid.rowCount(), [&grid](int row, int column, QByteArray &scratch) {
            return grid.cellBytes(row, column, scratch);
        });
        QCOMPARE(fromBytes, fromTexts);
        QVERIFY(fromBytes.contains(">Beta &amp;</td>"));
        QVERIFY(fromBytes.contains(">Beta &amp; zz</td>"));
        QVERIFY(fromBytes.contains(">&lt;Alfa</td>"));
        QVERIFY(fromBytes.contains(">Pi\xF9 &gt; \x80 ?</td>"));
        QVERIFY(fromBytes.contains(">zz</td>"));  // an empty field and its blank trimmed away
    }
};

QTEST_GUILESS_MAIN(TestPackedRecords)
#include "tst_packedrecords.moc"
