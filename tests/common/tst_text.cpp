// The shared text routines: trimming, a-z case changes, substrings, digit and date checks,
// rounding and the amount normalisation.
#include "common/Text.h"

#include <QtTest>

class TestText : public QObject {
    Q_OBJECT
private slots:
    // The rows expect Trim to strip from both ends every character they use at code 32 or below
    // (blank, tab, carriage return, line feed, code 1 and code 0), while blanks and tabs between
    // other characters stay where they are.
    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only blanks and controls") << QStringLiteral(" \t\r\n\x01 ") << QString();
        QTest::newRow("inner blanks kept") << QStringLiteral("  a  b\tc  ") << QStringLiteral("a  b\tc");
        // Code 0 goes before the text and code 32 after it, the lowest and highest codes the rows
        // see removed; the next row shows code 33 kept.
        QTest::newRow("code 0 and 32 both ends")
            << QString(QChar(0)) + QStringLiteral("x") + QChar(32) << QStringLiteral("x");
        // Code 33 and the no-break space (160) are not trimmed.
        QTest::newRow("code 33 kept") << QStringLiteral("!x!") << QStringLiteral("!x!");
        QTest::newRow("no-break space kept")
            << QString(QChar(0xA0)) + QStringLiteral("x ") << QString(QChar(0xA0)) + QStringLiteral("x");
    }
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Text::Trim(text), expected);
    }

    // UpperAZ and LowerAZ change only the letters a-z and A-Z: accented letters, ß and ñ come back
    // unchanged in both directions, so "città" upper-cases to "CITTà".
    void caseChangesOnlyTouchAsciiLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ascii") << QStringLiteral("Rossi Mario 12") << QStringLiteral("ROSSI MARIO 12")
                               << QStringLiteral("rossi mario 12");
        QTest::newRow("accented letters keep their case")
            << QStringLiteral("città È ß ñ") << QStringLiteral("CITTà È ß ñ")
            << QStringLiteral("città È ß ñ");
        // '@' and '[' sit just before A and just after Z, '`' and '{' just before a and just after
        // z; all four must come back unchanged, so a range check one place off at either end fails
        // this row.
        QTest::newRow("edges of the alphabet") << QStringLiteral("@AZ[`az{") << QStringLiteral("@AZ[`AZ{")
                                               << QStringLiteral("@az[`az{");
    }
    void caseChangesOnlyTouchAsciiLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(Text::UpperAZ(text), upper);
        QCOMPARE(Text::LowerAZ(text), lower);
    }

    // LeftStr and RightStr take the count as an unsigned 16-bit number; a count at or beyond the
    // length gives the whole text, and a count of 0 or an empty text gives an empty string.
    void substrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString() << QString();
        QTest::newRow("inside") << QStringLiteral("abcde") << 2 << QStringLiteral("ab") << QStringLiteral("de");
        QTest::newRow("exact length") << QStringLiteral("abc") << 3 << QStringLiteral("abc") << QStringLiteral("abc");
        // 65535 is the largest value std::uint16_t holds, so this is the widest count the
        // functions can receive.
        QTest::newRow("beyond length") << QStringLiteral("abc") << 65535 << QStringLiteral("abc")
                                       << QStringLiteral("abc");
        QTest::newRow("empty text") << QString() << 5 << QString() << QString();
    }
    void substrings()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, left);
        QFETCH(QString, right);
        // The cast wraps any count above 65535, so the rows keep their counts within that range.
        QCOMPARE(LeftStr(text, std::uint16_t(count)), left);
        QCOMPARE(RightStr(text, std::uint16_t(count)), right);
    }

    // MidStr counts the start from 1 on "abcdef": start 3 with count 2 takes the third and fourth
    // characters, "cd"; a count past the end stops at the last character, and a start past the
    // length or a count of 0 gives an empty string.
    void midStr_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("from the first") << 1 << 3 << QStringLiteral("abc");
        // Start 0 gives the same result as start 1, so "ab".
        QTest::newRow("start 0 counts as 1") << 0 << 2 << QStringLiteral("ab");
        QTest::newRow("middle") << 3 << 2 << QStringLiteral("cd");
        QTest::newRow("count beyond the end") << 4 << 100 << QStringLiteral("def");
        QTest::newRow("last character") << 6 << 1 << QStringLiteral("f");
        QTest::newRow("start beyond the end") << 7 << 1 << QString();
        QTest::newRow("count 0") << 2 << 0 << QString();
    }
    void midStr()
    {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(MidStr(QStringLiteral("abcdef"), std::uint16_t(start), std::uint16_t(count)), expected);
    }

    // IsStrANumber is true only when every character is an ASCII digit 0 to 9; a blank, sign,
    // comma or letter anywhere makes it false.
    void isStrANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // An empty text has no character that is not a digit, so it counts as a number.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("digits") << QStringLiteral("0123456789") << true;
        QTest::newRow("leading blank") << QStringLiteral(" 12") << false;
        QTest::newRow("trailing blank") << QStringLiteral("12 ") << false;
        QTest::newRow("sign") << QStringLiteral("-12") << false;
        QTest::newRow("comma") << QStringLiteral("1,2") << false;
        QTest::newRow("letter") << QStringLiteral("12a") << false;
        // Digits of other scripts are not ASCII digits.
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false;
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF11)) << false;
    }
    void isStrANumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(IsStrANumber(text), expected);
    }

    // IsDate reads day/month/year separated by slashes, day first, with a one- or two-digit day
    // and month and a two- or four-digit year, and checks the day against the length of that
    // month.
    void isDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // The February rows follow the Gregorian rule: 2024, divisible by 4, is leap; 1900,
        // divisible by 100, is not; 2000, divisible by 400, is.
        QTest::newRow("leap day of a leap year") << QStringLiteral("29/02/2024") << true;
        QTest::newRow("leap day of a common year") << QStringLiteral("29/02/2023") << false;
        QTest::newRow("century not leap") << QStringLiteral("29/02/1900") << false;
        QTest::newRow("four hundred leap") << QStringLiteral("29/02/2000") << true;
        QTest::newRow("31 April") << QStringLiteral("31/04/2024") << false;
        QTest::newRow("31 December") << QStringLiteral("31/12/2024") << true;
        QTest::newRow("1 January") << QStringLiteral("01/01/2024") << true;
        QTest::newRow("month 13") << QStringLiteral("01/13/2024") << false;
        QTest::newRow("month 0") << QStringLiteral("01/00/2024") << false;
        QTest::newRow("day 0") << QStringLiteral("00/01/2024") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << QStringLiteral("   ") << false;
        QTest::newRow("letters") << QStringLiteral("aa/bb/cccc") << false;
        QTest::newRow("non-numeric day") << QStringLiteral("1x/02/2024") << false;
        QTest::newRow("signed part") << QStringLiteral("+1/02/2024") << false;
        // "12/31/2024" is read as day 12 of month 31, and no month number above 12 is allowed, so
        // it fails.
        QTest::newRow("month first order is not read") << QStringLiteral("12/31/2024") << false;
        QTest::newRow("two parts") << QStringLiteral("01/02") << false;
        QTest::newRow("four parts") << QStringLiteral("01/02/2024/1") << false;
        QTest::newRow("dashes") << QStringLiteral("01-02-2024") << false;
        QTest::newRow("one-digit day and month") << QStringLiteral("1/2/2024") << true;
        // A two-digit year is accepted, and 29 February is valid for year "24".
        QTest::newRow("two-digit year") << QStringLiteral("29/02/24") << true;
        QTest::newRow("three-digit year") << QStringLiteral("01/02/024") << false;
        QTest::newRow("five-digit year") << QStringLiteral("01/02/20240") << false;
    }
    void isDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(IsDate(text), expected);
    }

    // Rounder rounds to the given number of decimals with halves going away from zero: 12.34567
    // becomes 12.35 at two decimals and 12.3457 at four.
    void rounder_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("half goes up") << 2.5 << 0 << 3.0;
        QTest::newRow("below half goes down") << 2.49 << 0 << 2.0;
        QTest::newRow("whole stays") << 7.0 << 0 << 7.0;
        // A negative decimal count behaves like 0 decimals, so 2.5 rounds to 3.
        QTest::newRow("negative decimals use factor 1") << 2.5 << -3 << 3.0;
        QTest::newRow("two decimals") << 12.34567 << 2 << 12.35;
        QTest::newRow("four decimals") << 12.34567 << 4 << 12.3457;
        // 0.00004 is below half of the last place 0.0001 at four decimals, so it rounds down to 0.
        QTest::newRow("tiny becomes zero") << 0.00004 << 4 << 0.0;
        // 0.25 at one decimal is exactly half of 0.1, so it goes up to 0.3.
        QTest::newRow("one decimal half") << 0.25 << 1 << 0.3;
        // A negative value is the mirror of its positive.
        QTest::newRow("negative whole stays") << -1.0 << 4 << -1.0;
        QTest::newRow("negative half goes away from zero") << -2.5 << 0 << -3.0;
        QTest::newRow("negative below half") << -2.49 << 0 << -2.0;
        QTest::newRow("negative four decimals") << -12.34567 << 4 << -12.3457;
    }
    void rounder()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(Rounder(value, decimals), expected);
    }

    // FormatImporto reads a text whose only decimal separator is a comma, rounds it to the given
    // decimals and writes it with a comma and at least two decimals; any text it cannot read gives
    // "0,00".
    void formatImporto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // Worked examples.
        QTest::newRow("empty") << QString() << 4 << QStringLiteral("0,00");
        QTest::newRow("blank") << QStringLiteral("   ") << 4 << QStringLiteral("0,00");
        QTest::newRow("whole") << QStringLiteral("12") << 4 << QStringLiteral("12,00");
        QTest::newRow("one decimal") << QStringLiteral("12,5") << 4 << QStringLiteral("12,50");
        // Decimals past the second are kept only while they are not trailing zeros: "12,345" stays
        // as it is, while "12,5000" in a later row shrinks to "12,50".
        QTest::newRow("three decimals stay") << QStringLiteral("12,345") << 4 << QStringLiteral("12,345");
        QTest::newRow("rounded to four") << QStringLiteral("12,34567") << 4 << QStringLiteral("12,3457");
        QTest::newRow("rounded to two") << QStringLiteral("12,34567") << 2 << QStringLiteral("12,35");
        // Two commas make the whole text unreadable; the first comma is not taken as the
        // separator.
        QTest::newRow("two commas") << QStringLiteral("1,2,3") << 4 << QStringLiteral("0,00");
        QTest::newRow("rounds to zero") << QStringLiteral("0,00004") << 4 << QStringLiteral("0,00");
        // Conversion failures.
        QTest::newRow("letter") << QStringLiteral("12a") << 4 << QStringLiteral("0,00");
        QTest::newRow("decimal point is not a separator") << QStringLiteral("12.5") << 4
                                                          << QStringLiteral("0,00");
        QTest::newRow("thousands separator") << QStringLiteral("1.234,5") << 4 << QStringLiteral("0,00");
        QTest::newRow("inner blank") << QStringLiteral("1 234") << 4 << QStringLiteral("0,00");
        QTest::newRow("comma alone") << QStringLiteral(",") << 4 << QStringLiteral("0,00");
        // General format: trailing zeros dropped, no thousands separator, 15 significant digits.
        QTest::newRow("trailing zeros dropped") << QStringLiteral("12,5000") << 4 << QStringLiteral("12,50");
        QTest::newRow("zero") << QStringLiteral("0") << 4 << QStringLiteral("0,00");
        QTest::newRow("surrounding blanks") << QStringLiteral("  3,1 ") << 4 << QStringLiteral("3,10");
        QTest::newRow("no thousands separator") << QStringLiteral("1234567,8") << 2
                                                << QStringLiteral("1234567,80");
        // 9,99999 at four decimals is 10,0000; the carry reaches the whole part and the zeros
        // reduce to "10,00".
        QTest::newRow("rounding carries") << QStringLiteral("9,99999") << 4 << QStringLiteral("10,00");
        QTest::newRow("fifteen whole digits") << QStringLiteral("123456789012345") << 4
                                              << QStringLiteral("123456789012345,00");
        QTest::newRow("fifteen significant digits") << QStringLiteral("1234567890,12345") << 4
                                                    << QStringLiteral("1234567890,1235");
        // 12345678901234,56 has sixteen significant digits; cut to fifteen it becomes
        // 12345678901234,6, which the two-decimal padding writes as "12345678901234,60".
        QTest::newRow("sixteenth digit rounded away") << QStringLiteral("12345678901234,56") << 4
                                                      << QStringLiteral("12345678901234,60");
        QTest::newRow("negative whole") << QStringLiteral("-1") << 4 << QStringLiteral("-1,00");
        QTest::newRow("negative decimals stay") << QStringLiteral("-0,4004") << 4 << QStringLiteral("-0,4004");
        // -0,00004 rounds to zero, and the row expects "0,00" with no minus sign.
        QTest::newRow("negative rounds to zero") << QStringLiteral("-0,00004") << 4 << QStringLiteral("0,00");
        QTest::newRow("leading zeros") << QStringLiteral("007,5") << 2 << QStringLiteral("7,50");
        QTest::newRow("fraction only") << QStringLiteral(",5") << 2 << QStringLiteral("0,50");
        QTest::newRow("small plain value") << QStringLiteral("0,0005") << 4 << QStringLiteral("0,0005");
        // The general format stays plain down to 0,00001.
        QTest::newRow("five decimals stay plain") << QStringLiteral("0,00001") << 5
                                                  << QStringLiteral("0,00001");
        // Digits enough for the largest double: scaling by the decimals overflows.
        QTest::newRow("beyond the double range") << QStringLiteral("1") + QString(308, u'0') << 4
                                                 << QStringLiteral("0,00");
        // With 0 decimals, 2,5 rounds its half up to 3, and the output still carries two decimals,
        // "3,00".
        QTest::newRow("no decimals asked") << QStringLiteral("2,5") << 0
                                                         << QStringLiteral("3,00");
    }
    void formatImporto()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(FormatImporto(text, decimals), expected);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
