// The password scrambling: fixed values, round trips and the conversion errors.
#include "shell/Crypt.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Builds a string with one UTF-16 unit per given code, e.g. {0x41, 0x01} gives "A" followed by
// control code 1.
QString textOfCodes(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text += QChar(char16_t(code));
    return text;
}

}  // namespace

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    // Values computed from the key register rule by a separate script, not by this code.
    void knownValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // Each character becomes two hex digits, so the 14 letters give 28 digits.
        QTest::newRow("default password") << QStringLiteral("BENVENUTOUTILE")
                                          << QStringLiteral("1F0C3602D8B03EF18A8806C71381");
        QTest::newRow("one letter") << QStringLiteral("A") << QStringLiteral("1C");
        QTest::newRow("codes 255, 1 and accented letters") << textOfCodes({0xFF, 0x01, 0xE0, 0xE8})
                                                           << QStringLiteral("A2613BBA");
        // Empty text encodes to empty hex and decodes back to empty text.
        QTest::newRow("empty") << QString() << QString();
    }
    void knownValues()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(TCrypt::Encripta(text), hex);
        QCOMPARE(TCrypt::Desencripta(hex), text);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // A fixed seed keeps the rows the same on every run. bounded(1, 256) yields codes from 1
        // to 255, never 0.
        QRandomGenerator generator(1628);
        for (int length : {1, 2, 17, 128, 254, 255}) {
            QString text;
            for (int i = 0; i < length; ++i)
                text += QChar(char16_t(generator.bounded(1, 256)));
            QTest::addRow("random, %d characters", length) << text;
        }
        QString allCodes;
        for (int code = 1; code <= 255; ++code)
            allCodes += QChar(char16_t(code));
        QTest::newRow("every code 1 to 255 once") << allCodes;
        QTest::newRow("255 times code 255") << QString(255, QChar(0xFF));
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString hex = TCrypt::Encripta(text);
        // Two upper-case hex digits per character, with nothing else in the output.
        QCOMPARE(hex.size(), 2 * text.size());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch());
        QCOMPARE(TCrypt::Desencripta(hex), text);
    }

    void decodingAccepts_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower-case digits") << QStringLiteral("1f0c3602d8b03ef18a8806c71381")
                                           << QStringLiteral("BENVENUTOUTILE");
        QTest::newRow("mixed case") << QStringLiteral("1F0c3602D8b03eF18A8806c71381")
                                    << QStringLiteral("BENVENUTOUTILE");
        // Five digits decode as the pairs "1F" and "0C", giving the first two letters, while the
        // trailing "3" is dropped.
        QTest::newRow("odd last digit ignored") << QStringLiteral("1F0C3") << QStringLiteral("BE");
        // The unpaired last character is never checked, so even a non-digit there is accepted.
        QTest::newRow("odd last character not even a digit") << QStringLiteral("1Fz") << QStringLiteral("B");
        // A single digit makes no pair, so the result is empty.
        QTest::newRow("a single digit") << QStringLiteral("1") << QString();
    }
    void decodingAccepts()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(TCrypt::Desencripta(hex), text);
    }

    void decodingRejects_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("bad first pair") << QStringLiteral("G00C");
        QTest::newRow("bad last pair") << QStringLiteral("1F0CZZ");
        QTest::newRow("blank inside a pair") << QStringLiteral("1F 0C");
        QTest::newRow("sign") << QStringLiteral("-1");
        QTest::newRow("x prefix") << QStringLiteral("0x1F");
        // A fullwidth digit is rejected even though Unicode classes it as a digit, because only
        // ASCII hex digits count.
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF11)) + QStringLiteral("F");
        QTest::newRow("letter beyond F") << QStringLiteral("1g");
    }
    void decodingRejects()
    {
        QFETCH(QString, hex);
        // Every row must throw ConvertError rather than return a partial result.
        QVERIFY_THROWS_EXCEPTION(ConvertError, TCrypt::Desencripta(hex));
    }

    // Only the low 8 bits of a character's code are scrambled.
    void charactersAbove255KeepTheirLowByte()
    {
        // The euro sign is U+20AC, whose low byte 0xAC encodes the same as code 0xAC.
        QCOMPARE(TCrypt::Encripta(QStringLiteral("€")), TCrypt::Encripta(textOfCodes({0xAC})));
        // 0x141 and 0x242 keep only 0x41 and 0x42, the codes of "A" and "B".
        QCOMPARE(TCrypt::Encripta(textOfCodes({0x141, 0x242})), TCrypt::Encripta(QStringLiteral("AB")));
        // Decoding gives back only the low byte, so U+2041 comes back as "A".
        QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(textOfCodes({0x2041}))), QStringLiteral("A"));
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
