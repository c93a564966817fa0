// The Windows-1252 codec of the record files.
#include "common/Cp1252.h"

#include <QStringDecoder>
#include <QtTest>

// Checks Cp1252::decode and encode against all 256 byte values, a table of high-block mappings,
// text outside the code page, and empty input.
class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    // Each byte must decode to exactly one character and encode back to itself, so the table has
    // no holes; undefined bytes such as 0x81 must survive too.
    void everyByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            const QString decoded = Cp1252::decode(byte);
            QCOMPARE(decoded.size(), 1);
            QCOMPARE(Cp1252::encode(decoded), byte);
        }
    }

    // The system's own converter is an independent reference for the whole table.
    void decodingMatchesTheSystemConverter()
    {
        QStringDecoder reference("windows-1252");
        // Qt builds without this converter skip the test instead of failing it.
        if (!reference.isValid())
            QSKIP("the Qt build has no windows-1252 converter");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString expected = reference.decode(all);
        const QString decoded = Cp1252::decode(all);
        // A mismatch names the failing byte in hex.
        for (int b = 0; b < 256; ++b)
            QVERIFY2(decoded.at(b) == expected.at(b), qPrintable(QString::number(b, 16)));
    }

    void theHighBlock_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("low quote") << 0x82 << 0x201A;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("OE") << 0x8C << 0x0152;
        QTest::newRow("right single quote") << 0x92 << 0x2019;
        QTest::newRow("en dash") << 0x96 << 0x2013;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        // Undefined slots decode to the C1 control of the same value, which the round trip of
        // every byte also relies on.
        QTest::newRow("undefined 81 stays a control") << 0x81 << 0x0081;
        QTest::newRow("undefined 9D stays a control") << 0x9D << 0x009D;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("a grave") << 0xE0 << 0x00E0;
        QTest::newRow("I grave") << 0xEC << 0x00EC;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }
    void theHighBlock()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        // A string of one UTF-16 unit; every expected value in the table lies in the Basic
        // Multilingual Plane.
        const QString text{QChar(char16_t(unicode))};
        QCOMPARE(Cp1252::decode(QByteArray(1, char(byte))), text);
        QCOMPARE(Cp1252::encode(text), QByteArray(1, char(byte)));
    }

    void charactersOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("greek omega") << QStringLiteral("Ω") << QByteArray("?");
        // U+0080 has no byte, because byte 0x80 decodes to the euro sign, so it encodes as '?'.
        QTest::newRow("C1 control without a place") << QString(QChar(0x0080)) << QByteArray("?");
        QTest::newRow("cyrillic inside latin") << QStringLiteral("aЖb") << QByteArray("a?b");
        // A surrogate pair yields a single '?', not two: characters outside the code page are
        // replaced one code point at a time.
        QTest::newRow("emoji is one character")
            << QStringLiteral("x") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("y")
            << QByteArray("x?y");
        QTest::newRow("two emoji") << QString::fromUcs4(U"\U0001F600\U0001F4C5") << QByteArray("??");
        // Unpaired surrogates each give one '?', whether they come at the end or before an
        // ordinary character.
        QTest::newRow("lone high surrogate at the end") << QString(QChar(0xD83D)) << QByteArray("?");
        QTest::newRow("lone low surrogate") << QString(QChar(0xDE00)) + u'z' << QByteArray("?z");
        // The accented letter and the euro sign map to their bytes, 0xE9 and 0x80, and the ASCII
        // '?' stays as it is.
        QTest::newRow("mixed Italian text")
            << QStringLiteral("Perché costa 5 €?") << QByteArray("Perch\xE9 costa 5 \x80?");
    }
    void charactersOutsideTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(Cp1252::encode(text), expected);
    }

    void emptyText()
    {
        QVERIFY(Cp1252::encode(QString()).isEmpty());
        QVERIFY(Cp1252::decode(QByteArray()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
