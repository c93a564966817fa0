// Fixed-capacity text fields and yes/no flags: what is stored, what is read back, and what the
// bytes after the stored length hold.
#include "common/FixedRecord.h"
#include "deadlines/Scadenza.h"

#include <QtTest>

namespace {

constexpr int kOffset = 3;  // a field placed after some other bytes, as in a real record

QByteArray fieldBytes(const QByteArray &record, int capacity)
{
    return record.mid(kOffset, capacity + 1);
}

}  // namespace

class TestFixedField : public QObject {
    Q_OBJECT
private slots:
    void store_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("stored");  // length byte and kept text
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << QStringLiteral("Roma") << 10 << QByteArray("\x04Roma") << QStringLiteral("Roma");
        QTest::newRow("trimmed both ends") << QStringLiteral(" \t Roma \r\n") << 10 << QByteArray("\x04Roma")
                                           << QStringLiteral("Roma");
        QTest::newRow("only blanks stored empty") << QStringLiteral("   ") << 10 << QByteArray(1, '\0')
                                                  << QString();
        QTest::newRow("empty") << QString() << 10 << QByteArray(1, '\0') << QString();
        QTest::newRow("converted") << QStringLiteral("Città €") << 10 << QByteArray("\x07" "Citt\xE0 \x80")
                                   << QStringLiteral("Città €");
        QTest::newRow("cut to capacity") << QStringLiteral("Abcdefghij") << 4 << QByteArray("\x04" "Abcd")
                                         << QStringLiteral("Abcd");
        QTest::newRow("exactly the capacity") << QStringLiteral("Abcd") << 4 << QByteArray("\x04" "Abcd")
                                              << QStringLiteral("Abcd");
        // The cut comes after the trim, so a blank at the cut is stored and trimmed on reading.
        QTest::newRow("cut at an inner blank") << QStringLiteral("ab cd") << 3 << QByteArray("\x03" "ab ")
                                               << QStringLiteral("ab");
        QTest::newRow("outside the code page") << QStringLiteral("Ωmega") << 10 << QByteArray("\x05?mega")
                                               << QStringLiteral("?mega");
        // A character outside the basic plane is two UTF-16 units and one stored byte.
        QTest::newRow("pair before the cut") << QString::fromUcs4(U"\U0001F600abcd") << 3
                                             << QByteArray("\x03?ab") << QStringLiteral("?ab");
        QTest::newRow("pair at the cut") << QString::fromUcs4(U"ab\U0001F600cd") << 3
                                         << QByteArray("\x03" "ab?") << QStringLiteral("ab?");
        QTest::newRow("full capacity 250") << QString(300, u'x') << 250
                                           << QByteArray(1, char(250)) + QByteArray(250, 'x')
                                           << QString(250, u'x');
    }
    void store()
    {
        QFETCH(QString, value);
        QFETCH(int, capacity);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        QByteArray record(kOffset + capacity + 1 + 2, '\0');
        FixedField::store(record.data(), kOffset, capacity, value);
        QCOMPARE(record.left(kOffset + stored.size()), QByteArray(kOffset, '\0') + stored);
        QCOMPARE(FixedField::load(record.constData(), kOffset, capacity), readBack);
        // Nothing is written outside the field.
        QCOMPARE(record.right(2), QByteArray(2, '\0'));
    }

    // The bytes after the kept text keep what the buffer held: here the tail of a longer value.
    void shortValueLeavesTheBufferTail()
    {
        QByteArray record(kOffset + 11, '\0');
        FixedField::store(record.data(), kOffset, 10, QStringLiteral("Abcdefgh"));
        FixedField::store(record.data(), kOffset, 10, QStringLiteral("xy"));
        QCOMPARE(fieldBytes(record, 10), QByteArray("\x02xycdefgh\0\0", 11));
        QCOMPARE(FixedField::load(record.constData(), kOffset, 10), QStringLiteral("xy"));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("field");  // length byte and capacity bytes
        QTest::addColumn<QString>("expected");
        QTest::newRow("length 0") << QByteArray("\0abcd", 5) << QString();
        QTest::newRow("length inside") << QByteArray("\x02" "abcd") << QStringLiteral("ab");
        QTest::newRow("stored blanks trimmed") << QByteArray("\x04 ab ") << QStringLiteral("ab");
        QTest::newRow("controls trimmed") << QByteArray("\x04\x01" "ab\x1F") << QStringLiteral("ab");
        QTest::newRow("only blanks and controls") << QByteArray("\x03 \0\t", 4) << QString();
        QTest::newRow("length above capacity") << QByteArray("\x05" "abcd") << QStringLiteral("abcd");
        QTest::newRow("length 255") << QByteArray("\xFF" "abcd") << QStringLiteral("abcd");
        QTest::newRow("high bytes") << QByteArray("\x04\x80\xE8\x9C\xFF") << QStringLiteral("€èœÿ");
    }
    void load()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, expected);
        // The field is the last thing in the buffer: a length byte above the capacity must not
        // read past it (the sanitizer build checks this).
        const QByteArray record = QByteArray(kOffset, 'z') + field;
        QCOMPARE(FixedField::load(record.constData(), kOffset, int(field.size()) - 1), expected);
    }

    void flagsAreStoredAsTheirThreeBytes()
    {
        TScadenza rec;
        rec.setFlag(ScadenzaField::DaConfermare, true);
        rec.setFlag(ScadenzaField::Effettuata, false);
        const QByteArray bytes(rec.data(), TScadenza::Size);
        QCOMPARE(bytes.mid(1622, 3), QByteArray("\x02\x53\xEC"));
        QCOMPARE(bytes.mid(1625, 3), QByteArray("\x02\x4E\x6F"));
        QCOMPARE(rec.flag(ScadenzaField::DaConfermare), FixedField::Flag::Yes);
        QCOMPARE(rec.flag(ScadenzaField::Effettuata), FixedField::Flag::No);
        // Flipping them leaves nothing of the old value.
        rec.setFlag(ScadenzaField::DaConfermare, false);
        QCOMPARE(QByteArray(rec.data() + 1622, 3), QByteArray("\x02\x4E\x6F"));
    }

    void flagReading_data()
    {
        QTest::addColumn<QByteArray>("field");  // length byte and two bytes
        QTest::addColumn<int>("expected");
        const int yes = int(FixedField::Flag::Yes), no = int(FixedField::Flag::No),
                  neither = int(FixedField::Flag::Neither);
        QTest::newRow("Sì") << QByteArray("\x02S\xEC") << yes;
        QTest::newRow("No") << QByteArray("\x02No") << no;
        QTest::newRow("all zero") << QByteArray(3, '\0') << neither;
        QTest::newRow("empty with stale bytes") << QByteArray("\0No", 3) << neither;
        QTest::newRow("lower-case no") << QByteArray("\x02no") << neither;
        QTest::newRow("upper-case SÌ") << QByteArray("\x02S\xCC") << neither;
        QTest::newRow("Si without accent") << QByteArray("\x02Si") << neither;
        QTest::newRow("only N") << QByteArray("\x01No") << neither;
        QTest::newRow("blank then N") << QByteArray("\x02 N") << neither;
        QTest::newRow("length above capacity") << QByteArray("\x09No") << no;
        QTest::newRow("stray bytes") << QByteArray("\x02\xFF\x01") << neither;
    }
    void flagReading()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, expected);
        TScadenza rec;
        std::memcpy(rec.data() + 1625, field.constData(), 3);
        QCOMPARE(int(rec.flag(ScadenzaField::Effettuata)), expected);
    }

    void flagTextIsTrimmedBeforeComparing()
    {
        QCOMPARE(FixedField::readFlag(QStringLiteral(" Sì\t")), FixedField::Flag::Yes);
        QCOMPARE(FixedField::readFlag(QStringLiteral("No ")), FixedField::Flag::No);
        QCOMPARE(FixedField::readFlag(QStringLiteral("Nope")), FixedField::Flag::Neither);
        QCOMPARE(FixedField::flagText(true), QStringLiteral("Sì"));
        QCOMPARE(FixedField::flagText(false), QStringLiteral("No"));
    }

    // A record buffer starts all zeros: every field empty, every flag neither.
    void aNewRecordIsEmpty()
    {
        const TScadenza rec;
        QVERIFY(QByteArray(rec.data(), TScadenza::Size).count('\0') == TScadenza::Size);
        QCOMPARE(rec.get(ScadenzaField::Note), QString());
        QCOMPARE(rec.flag(ScadenzaField::DaConfermare), FixedField::Flag::Neither);
    }
};

QTEST_GUILESS_MAIN(TestFixedField)
#include "tst_fixedfield.moc"
