// The two record layouts, field by field as the file formats fix them, and the bytes that a
// stored field puts on disk.
#include "common/RecordFile.h"
#include "contacts/Contatto.h"
#include "deadlines/Scadenza.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A value that fills the capacity, with a letter outside ASCII to show the conversion.
QString fullValue(int capacity)
{
    // The value starts with the non-ASCII letter, then cycles through capitals from 'B'; capacity
    // 3 gives "èBC".
    QString value(QStringLiteral("\u00e8"));
    for (int i = 1; i < capacity; ++i)
        value += QChar(u'A' + i % 26);
    return value;
}

QByteArray fullValueBytes(int capacity)
{
    // The same sequence as bytes, with the one byte the record is expected to store for the first
    // letter; capacity 3 gives that byte, then 'B', 'C'.
    QByteArray bytes("\xE8");
    for (int i = 1; i < capacity; ++i)
        bytes += char('A' + i % 26);
    return bytes;
}

// Writes one record of size bytes through RecordFile into a new temporary file and returns the
// file's bytes.
QByteArray writtenToDisk(const char *record, int size)
{
    // The temporary directory and its file are removed when the function returns, after the bytes
    // have been read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record"));
    {
        // The inner block ends the RecordFile's life before the file is read back.
        RecordFile file(size);
        ApriArchivio(file, path);
        file.append(record);
    }
    return readFileBytes(path);
}

// Columns shared by both layout tables: the field's enum index, its offset in the record and its
// capacity in characters.
void addLayoutColumns()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
}

// Checks one field's place in the layout and that storing it changes exactly its bytes on disk.
template <typename Record, typename FieldEnum>
void checkField()
{
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    // The row's field index picks the spec, and the spec's name must equal the row's tag, so each
    // tag also checks the field's name.
    const FieldSpec &spec = Record::layout()[std::size_t(field)];
    QCOMPARE(QString::fromLatin1(spec.name), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(spec.offset, offset);
    QCOMPARE(spec.capacity, capacity);

    Record rec;
    // The value is five characters over capacity ("oltre"), so it also checks that storing cuts
    // it.
    rec.set(FieldEnum(field), fullValue(capacity) + QStringLiteral("oltre"));
    // The expected record is all zero bytes except a length byte at the offset, holding the
    // capacity, and then the capacity's bytes. For Giorno (offset 0, capacity 2): byte 0 is 2,
    // bytes 1-2 are the value, and the other 1625 bytes are zero.
    QByteArray expected(Record::Size, '\0');
    expected[offset] = char(capacity);
    expected.replace(offset + 1, capacity, fullValueBytes(capacity));
    // The whole record is compared, so a stray byte anywhere, not only in the field, fails the
    // row.
    QCOMPARE(writtenToDisk(rec.data(), Record::Size), expected);
    // Reading back gives the value cut to capacity, without "oltre".
    QCOMPARE(rec.get(FieldEnum(field)), fullValue(capacity));
}

// Every field filled and written, then read back through a fresh buffer.
template <typename Record, typename FieldEnum>
void checkRoundTrip()
{
    // Each field gets its index followed by "città", so the values differ and each ends in a
    // non-ASCII letter.
    const auto valueOf = [](std::size_t f) { return QStringLiteral("%1città").arg(f); };
    Record written;
    for (std::size_t f = 0; f < Record::FieldCount; ++f)
        written.set(FieldEnum(f), valueOf(f));
    // The values go through a real file, so the round trip covers the bytes on disk and not only
    // the buffer.
    const QByteArray bytes = writtenToDisk(written.data(), Record::Size);
    QCOMPARE(bytes.size(), Record::Size);
    Record read;
    // The bytes are copied into a fresh record, so get() can see only what was stored.
    std::memcpy(read.data(), bytes.constData(), std::size_t(Record::Size));
    // The expected value is cut to the field's capacity: Sesso (index 4, capacity 1) reads back
    // "4", and ProvNasc (index 3, capacity 2) reads back "3c".
    for (std::size_t f = 0; f < Record::FieldCount; ++f)
        QCOMPARE(read.get(FieldEnum(f)), valueOf(f).left(Record::layout()[f].capacity));
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    void sizes()
    {
        // Each size follows from the last field: 1625 + 1 length byte + 2 = 1628, and 3121 + 1 +
        // 250 = 3372.
        QCOMPARE(TScadenza::Size, 1628);
        QCOMPARE(TScadenza::FieldCount, std::size_t(25));
        QCOMPARE(TContatto::Size, 3372);
        QCOMPARE(TContatto::FieldCount, std::size_t(36));
    }

    void scadenzaLayout_data()
    {
        addLayoutColumns();
        // Each field is a length byte followed by its capacity, so the next offset is offset + 1 +
        // capacity: Giorno 0 + 1 + 2 = 3, where Mese begins.
        QTest::newRow("Giorno") << int(ScadenzaField::Giorno) << 0 << 2;
        QTest::newRow("Mese") << int(ScadenzaField::Mese) << 3 << 10;
        QTest::newRow("Anno") << int(ScadenzaField::Anno) << 14 << 4;
        QTest::newRow("Data") << int(ScadenzaField::Data) << 19 << 10;
        QTest::newRow("OreApp") << int(ScadenzaField::OreApp) << 30 << 2;
        QTest::newRow("MinutiApp") << int(ScadenzaField::MinutiApp) << 33 << 2;
        QTest::newRow("Ora") << int(ScadenzaField::Ora) << 36 << 5;
        QTest::newRow("Avviso") << int(ScadenzaField::Avviso) << 42 << 3;
        QTest::newRow("Pagatore") << int(ScadenzaField::Pagatore) << 46 << 50;
        QTest::newRow("CodFisc") << int(ScadenzaField::CodFisc) << 97 << 16;
        QTest::newRow("NumTessera") << int(ScadenzaField::NumTessera) << 114 << 50;
        QTest::newRow("Carica") << int(ScadenzaField::Carica) << 165 << 250;
        QTest::newRow("TelCel") << int(ScadenzaField::TelCel) << 416 << 30;
        QTest::newRow("Recapito") << int(ScadenzaField::Recapito) << 447 << 50;
        QTest::newRow("Anticipi") << int(ScadenzaField::Anticipi) << 498 << 250;
        QTest::newRow("Complessivo") << int(ScadenzaField::Complessivo) << 749 << 50;
        QTest::newRow("Rateazione") << int(ScadenzaField::Rateazione) << 800 << 50;
        QTest::newRow("Beneficiario") << int(ScadenzaField::Beneficiario) << 851 << 50;
        QTest::newRow("Dettagli") << int(ScadenzaField::Dettagli) << 902 << 250;
        QTest::newRow("Officina") << int(ScadenzaField::Officina) << 1153 << 150;
        QTest::newRow("Costo") << int(ScadenzaField::Costo) << 1304 << 15;
        QTest::newRow("Contatto") << int(ScadenzaField::Contatto) << 1320 << 50;
        QTest::newRow("Note") << int(ScadenzaField::Note) << 1371 << 250;
        QTest::newRow("DaConfermare") << int(ScadenzaField::DaConfermare) << 1622 << 2;
        QTest::newRow("Effettuata") << int(ScadenzaField::Effettuata) << 1625 << 2;
    }
    void scadenzaLayout() { checkField<TScadenza, ScadenzaField>(); }

    void contattoLayout_data()
    {
        addLayoutColumns();
        // The same rule holds here: Sesso at 136 with capacity 1 gives 136 + 1 + 1 = 138 for
        // Recapito.
        QTest::newRow("Cliente") << int(ContattoField::Cliente) << 0 << 50;
        QTest::newRow("DataNasc") << int(ContattoField::DataNasc) << 51 << 30;
        QTest::newRow("ComuneNasc") << int(ContattoField::ComuneNasc) << 82 << 50;
        QTest::newRow("ProvNasc") << int(ContattoField::ProvNasc) << 133 << 2;
        QTest::newRow("Sesso") << int(ContattoField::Sesso) << 136 << 1;
        QTest::newRow("Recapito") << int(ContattoField::Recapito) << 138 << 50;
        QTest::newRow("IndirizzoRes") << int(ContattoField::IndirizzoRes) << 189 << 50;
        QTest::newRow("ProvRes") << int(ContattoField::ProvRes) << 240 << 2;
        QTest::newRow("ComuneRes") << int(ContattoField::ComuneRes) << 243 << 50;
        QTest::newRow("CapRes") << int(ContattoField::CapRes) << 294 << 5;
        QTest::newRow("Estremi") << int(ContattoField::Estremi) << 300 << 250;
        QTest::newRow("TelCasa") << int(ContattoField::TelCasa) << 551 << 30;
        QTest::newRow("TelUff") << int(ContattoField::TelUff) << 582 << 30;
        QTest::newRow("TelCel") << int(ContattoField::TelCel) << 613 << 30;
        QTest::newRow("Fax") << int(ContattoField::Fax) << 644 << 30;
        QTest::newRow("Email") << int(ContattoField::Email) << 675 << 50;
        QTest::newRow("CodFisc") << int(ContattoField::CodFisc) << 726 << 16;
        QTest::newRow("Carta") << int(ContattoField::Carta) << 743 << 30;
        QTest::newRow("ScadeCarta") << int(ContattoField::ScadeCarta) << 774 << 30;
        QTest::newRow("PartitaIva") << int(ContattoField::PartitaIva) << 805 << 11;
        QTest::newRow("Iban") << int(ContattoField::Iban) << 817 << 27;
        QTest::newRow("Documento") << int(ContattoField::Documento) << 845 << 120;
        QTest::newRow("Occupazione") << int(ContattoField::Occupazione) << 966 << 50;
        QTest::newRow("Civile") << int(ContattoField::Civile) << 1017 << 50;
        QTest::newRow("Titoli") << int(ContattoField::Titoli) << 1068 << 120;
        QTest::newRow("Prodotti") << int(ContattoField::Prodotti) << 1189 << 120;
        QTest::newRow("Zona") << int(ContattoField::Zona) << 1310 << 50;
        QTest::newRow("Questioni") << int(ContattoField::Questioni) << 1361 << 250;
        QTest::newRow("Note") << int(ContattoField::Note) << 1612 << 250;
        QTest::newRow("Ricontatta") << int(ContattoField::Ricontatta) << 1863 << 2;
        QTest::newRow("File01") << int(ContattoField::File01) << 1866 << 250;
        QTest::newRow("File02") << int(ContattoField::File02) << 2117 << 250;
        QTest::newRow("File03") << int(ContattoField::File03) << 2368 << 250;
        QTest::newRow("Desc01") << int(ContattoField::Desc01) << 2619 << 250;
        QTest::newRow("Desc02") << int(ContattoField::Desc02) << 2870 << 250;
        QTest::newRow("Desc03") << int(ContattoField::Desc03) << 3121 << 250;
    }
    void contattoLayout() { checkField<TContatto, ContattoField>(); }

    void scadenzaRoundTrip() { checkRoundTrip<TScadenza, ScadenzaField>(); }
    void contattoRoundTrip() { checkRoundTrip<TContatto, ContattoField>(); }

    void contactFileName() { QCOMPARE(QString::fromLatin1(kContactFileName), QStringLiteral("Contatti.pro")); }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication; record files need no widgets.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
