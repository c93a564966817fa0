// The identifier checks: fiscal code, VAT number and issuing office, card number and type, IBAN.
#include "validators/Checks.h"

#include <QtTest>

// Each _data slot feeds its rows to the slot of the same name through QFETCH; the other slots loop
// over their inputs themselves.
class TestChecks : public QObject {
    Q_OBJECT
private slots:
    void checkCF_data();
    void checkCF();
    void checkCFCountsEveryCharacterAtItsPublishedValue();
    void checkCFRejectsCharactersOutsideTheTables_data();
    void checkCFRejectsCharactersOutsideTheTables();

    void checkPIVA_data();
    void checkPIVA();
    void checkPIVAHasOneCheckDigit();
    void ufficioIva_data();
    void ufficioIva();
    void everyOfficeCodeUpTo102HasAName();

    void vc_data();
    void vc();
    void tipoCarta_data();
    void tipoCarta();

    void changeAlpha();
    void calculateDigits_data();
    void calculateDigits();
    void checkIBAN_data();
    void checkIBAN();
};

// ---- Fiscal code ----------------------------------------------------------------------------

void TestChecks::checkCF_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // Fifteen A's: eight odd positions worth 1, seven even worth 0, sum 8 -> "I".
    QTest::newRow("fifteen A's and I") << "AAAAAAAAAAAAAAAI" << true;
    // J and H, the letters either side of I, show that the sum must match exactly.
    QTest::newRow("fifteen A's and J") << "AAAAAAAAAAAAAAAJ" << false;
    QTest::newRow("fifteen A's and H") << "AAAAAAAAAAAAAAAH" << false;
    QTest::newRow("check letter in lower case") << "AAAAAAAAAAAAAAAi" << false;
    // Invented people, codes worked out by the published rule.
    QTest::newRow("man, born 1985") << "RSSMRA85T10A562S" << true;
    QTest::newRow("woman, day + 40") << "BNCGLI92M55F205O" << true;
    QTest::newRow("man, born Torino") << "VRDLCU70E14L219O" << true;
    QTest::newRow("woman, born 2001") << "FRRNNA01B41G273Y" << true;
    QTest::newRow("digit replaced by letter") << "MRNPLA88R07H50RY" << true;
    // The O sits in the even 14th position and counts 14 there, where the 0 counted 0. The check
    // letter moves from O (14) to C, since 14 + 14 = 28 and 28 mod 26 = 2.
    QTest::newRow("letter O in place of 0") << "BNCGLI92M55F2O5C" << true;
    QTest::newRow("wrong check letter") << "RSSMRA85T10A562T" << false;
    // Originally 8 in the odd seventh position counts 19 and 5 in the even eighth counts 5, total
    // 24. Swapped, 5 odd counts 13 and 8 even counts 8, total 21, so the check letter no longer
    // fits.
    QTest::newRow("two characters swapped") << "RSSMRA58T10A562S" << false;
    // The seven characters between "9" and "A" count 0 in both tables.
    QTest::newRow("colon in an even position") << "A:AAAAAAAAAAAAAI" << true;
    // The @ is worth 0 instead of an A's 1 in the first odd position, so the sum drops to 7 and
    // gives H. In the colon row the sum stays 8, because an A in an even position also counts 0.
    QTest::newRow("at sign in an odd position") << "@AAAAAAAAAAAAAAH" << true;
    // The length must be exactly sixteen; one character short or over fails.
    QTest::newRow("fifteen characters") << "AAAAAAAAAAAAAAA" << false;
    QTest::newRow("seventeen characters") << "AAAAAAAAAAAAAAAIA" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChecks::checkCF()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

// Each digit and letter alone among zeros, once in an odd and once in an even position: the
// check letter it yields shows the value it counts.
void TestChecks::checkCFCountsEveryCharacterAtItsPublishedValue()
{
    const QString characters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The table is indexed like characters: a digit and the letter ten places after it count alike
    // in odd positions, so 0 and A both count 1.
    const int oddValues[] = {1, 0, 5,  7,  9,  13, 15, 17, 19, 21,                    // 0-9
                             1, 0, 5,  7,  9,  13, 15, 17, 19, 21,                    // A-J
                             2, 4, 18, 20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};  // K-Z
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i);
        const int evenValue = i < 10 ? int(i) : int(i) - 10;  // digits as such, A = 0 ... Z = 25
        // The zeros count 1 in each of the other seven odd positions (eight when c is even)
        // and 0 in the even ones.
        const QString odd = c + QString(14, u'0') + QChar(u'A' + (7 + oddValues[i]) % 26);
        // The leading 0 fills the first odd position, so c lands in the second, an even one. For
        // B, 8 + 1 = 9 gives 0B0000000000000J.
        const QString even = u'0' + QString(c) + QString(13, u'0') + QChar(u'A' + (8 + evenValue) % 26);
        QVERIFY2(CheckCF(odd), qPrintable(odd));
        QVERIFY2(CheckCF(even), qPrintable(even));
    }
}

void TestChecks::checkCFRejectsCharactersOutsideTheTables_data()
{
    QTest::addColumn<QString>("first15");
    QTest::newRow("blank inside") << "RSSMRA85 10A562";
    QTest::newRow("slash, just below 0") << "RSSMRA85/10A562";
    QTest::newRow("bracket, just above Z") << "RSSMRA85[10A562";
    QTest::newRow("lower-case letter") << "RSSMRA85t10A562";
    QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÈ85T10A562");
    QTest::newRow("dash") << "RSSMRA-5T10A562";
    QTest::newRow("control character") << QStringLiteral("RSSMRA85T10A56") + QChar(0);
    QTest::newRow("outside Latin-1") << QStringLiteral("RSSMRA85T10A56") + QChar(0x20AC);
}

// Such a code is never valid, whatever its check letter.
void TestChecks::checkCFRejectsCharactersOutsideTheTables()
{
    QFETCH(QString, first15);
    // Guards the rows: each must hold exactly fifteen characters, with an accented letter or an
    // appended QChar counting as one, so the appended letter is always sixteenth.
    QCOMPARE(first15.size(), 15);
    // All 26 letters are tried, so no sum the stray character could yield makes the code valid.
    for (char16_t check = u'A'; check <= u'Z'; ++check)
        QVERIFY2(!CheckCF(first15 + QChar(check)), qPrintable(QString(QChar(check))));
}

// ---- VAT number -----------------------------------------------------------------------------

void TestChecks::checkPIVA_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    // Position 10 is even and is doubled, so the 1 gives 2 and each zero gives 0. The check digit
    // is (10 - 2) mod 10 = 8.
    QTest::newRow("0000000001 and 8") << "00000000018" << true;
    QTest::newRow("office 096") << "12345670967" << true;
    QTest::newRow("office 001") << "01234560017" << true;
    QTest::newRow("office 102") << "09876541021" << true;
    QTest::newRow("office 120") << "13579131205" << true;
    QTest::newRow("office 000") << "02468020009" << true;
    // All zeros sum to 0, and (10 - 0) mod 10 = 0 is the check digit, so the number passes.
    QTest::newRow("all zeros") << "00000000000" << true;
    QTest::newRow("two digits swapped") << "21345670967" << false;
    QTest::newRow("letter as check digit") << "0000000001A" << false;
    QTest::newRow("letter inside") << "00000A00018" << false;
    // Blanks are not trimmed: with one in front the entry has eleven characters but not eleven
    // digits.
    QTest::newRow("blank in front") << " 0000000018" << false;
    QTest::newRow("ten digits") << "0000000018" << false;
    QTest::newRow("twelve digits") << "000000000180" << false;
    // A Unicode digit outside ASCII is refused where an ASCII digit would pass.
    QTest::newRow("non-ASCII digit") << QStringLiteral("0000000001") + QChar(0x0668) << false;
    QTest::newRow("empty") << "" << false;
}

void TestChecks::checkPIVA()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

// Of the ten possible last digits exactly one is accepted.
void TestChecks::checkPIVAHasOneCheckDigit()
{
    // For each set of ten leading digits, exactly one of the ten endings may pass. The loop counts
    // the passing endings for three such sets.
    for (const QString first10 : {QStringLiteral("0000000001"), QStringLiteral("1234567096"),
                                  QStringLiteral("9999999999")}) {
        int accepted = 0;
        for (char digit = '0'; digit <= '9'; ++digit)
            accepted += CheckPIVA(first10 + QLatin1Char(digit)) ? 1 : 0;
        QCOMPARE(accepted, 1);
    }
    QVERIFY(CheckPIVA(QStringLiteral("00000000018")));
}

void TestChecks::ufficioIva_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    // The code is given as three characters of text. Names come back for 001 to 102 and for 120
    // and 121, with 121 sharing its name with 102.
    QTest::newRow("001") << "001" << "Torino";
    QTest::newRow("015") << "015" << "Milano 1";
    QTest::newRow("040") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("066") << "066" << "Aquila";
    QTest::newRow("096") << "096" << "Monza (Milano 2)";
    QTest::newRow("097") << "097" << "Prato (Firenze 2)";
    QTest::newRow("099") << "099" << "Chiavari (Genova 2)";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    // A code with no office gives an empty name.
    QTest::newRow("000") << "000" << "";
    QTest::newRow("103") << "103" << "";
    QTest::newRow("119") << "119" << "";
    QTest::newRow("122") << "122" << "";
    QTest::newRow("999") << "999" << "";
    // The code must be written with all three digits: 1 does not match 001.
    QTest::newRow("without leading zeros") << "1" << "";
}

void TestChecks::ufficioIva()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(UfficioIva(code), name);
}

void TestChecks::everyOfficeCodeUpTo102HasAName()
{
    // Each code is zero-padded to three digits before the lookup.
    for (int code = 1; code <= 102; ++code)
        QVERIFY2(!UfficioIva(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty(),
                 qPrintable(QString::number(code)));
    for (int code = 103; code <= 119; ++code)
        QVERIFY(UfficioIva(QString::number(code)).isEmpty());
}

// ---- Card number ----------------------------------------------------------------------------

void TestChecks::vc_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("code");
    // Vc returns 0 when the Luhn sum fails, and otherwise a code from the leading digits. These
    // are 1 for 3, 2 for 4, 3 for 5 and for 2221 to 2720, 4 for 6, 5 to 7 for 7 to 9, -1 for 1 and
    // -2 for 0.
    QTest::newRow("Visa 16") << "4111111111111111" << 2;
    QTest::newRow("Visa 16 b") << "4012888888881881" << 2;
    QTest::newRow("Visa 13") << "4222222222222" << 2;
    QTest::newRow("MasterCard 51") << "5105105105105100" << 3;
    QTest::newRow("MasterCard 55") << "5555555555554444" << 3;
    QTest::newRow("MasterCard 2221") << "2221000000000009" << 3;
    QTest::newRow("MasterCard 2720") << "2720990000000007" << 3;
    // 2220000000000000 passes the Luhn sum, since the doubled and plain 2s give 4 + 2 + 4 = 10. It
    // still gets 0, because it lies outside 2221 to 2720.
    QTest::newRow("2220, below the 2-series") << "2220000000000000" << 0;
    QTest::newRow("2721, above the 2-series") << "2721000000000004" << 0;
    QTest::newRow("Discover") << "6011111111111117" << 4;
    QTest::newRow("American Express 37") << "378282246310005" << 1;
    QTest::newRow("American Express 34") << "340000000000009" << 1;
    QTest::newRow("Diner's Club 30") << "30569309025904" << 1;
    QTest::newRow("JCB 35") << "3530111333300000" << 1;
    QTest::newRow("first digit 7") << "7000000000000005" << 5;
    QTest::newRow("first digit 8") << "8000000000000003" << 6;
    QTest::newRow("first digit 9") << "9000000000000001" << 7;
    QTest::newRow("first digit 1") << "1000000000000008" << -1;
    QTest::newRow("first digit 0") << "0000000000000000" << -2;
    // A single 0 passes the sum with a total of 0 and starts with 0, so it gives -2.
    QTest::newRow("single 0") << "0" << -2;
    QTest::newRow("wrong last digit") << "4111111111111112" << 0;
    QTest::newRow("two digits swapped") << "4111111111111121" << 0;
    // An entry with no digits at all, whether empty or only letters and dashes, gives 0.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no digits") << "abcd-efgh" << 0;
    // Characters other than digits are skipped, so blanks, dashes or letters between the digits do
    // not change the code.
    QTest::newRow("blanks and dashes") << "4111 1111-1111 1111" << 2;
    QTest::newRow("letters between digits") << "4111x1111x1111x1111" << 2;
    // Only the first 20 characters count: a 21st character never changes the result.
    QTest::newRow("digit after the 20th character") << "4111 1111 1111 1111 2" << 2;
    // Here the first 20 characters are all digits and end in 6, and the trailing 5 is ignored. In
    // the next row the twentieth becomes 5, which breaks the sum even though a 6 follows.
    QTest::newRow("digit after 20 digits") << "42222222222220000006" "5" << 2;
    QTest::newRow("20th digit changed") << "42222222222220000005" "6" << 0;
}

void TestChecks::vc()
{
    QFETCH(QString, number);
    QFETCH(int, code);
    QCOMPARE(Vc(number), code);
}

void TestChecks::tipoCarta_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("type");
    // For code 1 the type depends on the entry's second character. 0, 6 or 8 give Diner's, 4 or 7
    // American Express, 1, 3 or 5 JCB, and 2 or 9 no type.
    const QString diners = QStringLiteral("Diner's Club / Carte Blanche");
    QTest::newRow("30") << 1 << "30569309025904" << diners;
    QTest::newRow("36") << 1 << "36227206271667" << diners;
    QTest::newRow("38") << 1 << "38520000023237" << diners;
    QTest::newRow("34") << 1 << "340000000000009" << "American Express";
    QTest::newRow("37") << 1 << "378282246310005" << "American Express";
    QTest::newRow("31") << 1 << "3100000000000003" << "JCB";
    QTest::newRow("33") << 1 << "3300000000000001" << "JCB";
    QTest::newRow("35") << 1 << "3566002020360505" << "JCB";
    QTest::newRow("32 names no type") << 1 << "3200000000000002" << "";
    QTest::newRow("39 names no type") << 1 << "3900000000000005" << "";
    // The second character is read as it stands, not the second digit, so a blank there names no
    // type.
    QTest::newRow("3 then blank") << 1 << "3 78282246310005" << "";
    QTest::newRow("Visa") << 2 << "4111111111111111" << "Visa";
    QTest::newRow("MasterCard") << 3 << "5555555555554444" << "MasterCard";
    QTest::newRow("MasterCard 2-series") << 3 << "2221000000000009" << "MasterCard";
    QTest::newRow("Discover") << 4 << "6011111111111117" << "Discover";
    // Codes 0, 5 and -2 name no type whatever the entry.
    QTest::newRow("wrong") << 0 << "4111111111111112" << "";
    QTest::newRow("first digit 7") << 5 << "7000000000000005" << "";
    QTest::newRow("first digit 0") << -2 << "0000000000000000" << "";
}

void TestChecks::tipoCarta()
{
    QFETCH(int, code);
    QFETCH(QString, entry);
    QFETCH(QString, type);
    QCOMPARE(TipoCarta(code, entry), type);
}

// ---- IBAN -----------------------------------------------------------------------------------

void TestChecks::changeAlpha()
{
    // Each upper-case letter becomes its two-digit value, from A = 10 to Z = 35. I, T and X give
    // 18, 29 and 33 around the unchanged 60.
    QCOMPARE(ChangeAlpha(QStringLiteral("IT60X")), QStringLiteral("18296033"));
    QCOMPARE(ChangeAlpha(QStringLiteral("AZ")), QStringLiteral("1035"));
    // Lower-case letters, punctuation, digits and accented capitals pass unchanged.
    QCOMPARE(ChangeAlpha(QStringLiteral("a.b/9")), QStringLiteral("a.b/9"));
    QCOMPARE(ChangeAlpha(QString::fromUtf8("ÈA")), QString::fromUtf8("È10"));
    QCOMPARE(ChangeAlpha(QString()), QString());
}

void TestChecks::calculateDigits_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<int>("remainder");
    // The remainder is mod 97 of the IBAN with its first four characters moved to the end and its
    // letters made numbers. Raising the last account digit from 1 to 2 adds 10^6, which is 27 mod
    // 97, so 1 becomes 28.
    QTest::newRow("all zeros and 1") << "IT56A0000000000000000000001" << 1;
    QTest::newRow("all zeros and 2") << "IT56A0000000000000000000002" << 28;
    QTest::newRow("26 characters") << "IT56A000000000000000000001" << 37;
    QTest::newRow("Italian bank account") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("British account") << "GB82WEST12345698765432" << 1;
    // Lower case gives the same remainder as upper case, though ChangeAlpha by itself leaves
    // lower-case letters as they are.
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    // A leading IBAN, in either case, is dropped before the remainder is taken.
    QTest::newRow("IBAN in front") << "IBANIT60X0542811101000000123456" << 1;
    QTest::newRow("iban in front, lower case") << "ibanIT60X0542811101000000123456" << 1;
    // Only the first IBAN found is removed, wherever it stands.
    QTest::newRow("IBAN inside, first one removed") << "IT60X05428IBAN11101000000123456" << 1;
    // A character that is neither letter nor digit gives 0 instead of a remainder. A blank counts
    // as such a character here, unlike in CheckIBAN.
    QTest::newRow("dot") << "IT60X0542811101000.00123456" << 0;
    QTest::newRow("slash") << "IT60X05428111010/0000123456" << 0;
    QTest::newRow("blank") << "IT60 X0542811101000000123456" << 0;
    // Read as numbers, these would give remainder 1: the digits that follow are a valid IBAN.
    QTest::newRow("plus sign after the country part") << "IT56+A0000000000000000000001" << 0;
    QTest::newRow("minus sign after the country part") << "IT56-A0000000000000000000001" << 0;
    QTest::newRow("dollar after the country part") << "IT56$A0000000000000000000001" << 0;
    QTest::newRow("accented letter") << QString::fromUtf8("IT60È0542811101000000123456") << 0;
    // Empty input gives 0, which is never the valid remainder 1.
    QTest::newRow("empty") << "" << 0;
}

void TestChecks::calculateDigits()
{
    QFETCH(QString, iban);
    QFETCH(int, remainder);
    QCOMPARE(CalculateDigits(iban), remainder);
}

void TestChecks::checkIBAN_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    // An IBAN is valid when its remainder is 1.
    QTest::newRow("all zeros and 1") << "IT56A0000000000000000000001" << true;
    QTest::newRow("all zeros and 2") << "IT56A0000000000000000000002" << false;
    QTest::newRow("lower case") << "it56a0000000000000000000001" << true;
    // Grouping blanks are accepted here, though CalculateDigits alone gives 0 for them.
    QTest::newRow("grouped by four") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("IBAN in front, grouped") << "IBAN IT60 X054 2811 1010 0000 0123 456" << true;
    // Changing 60 to 61 moves the remainder away from 1.
    QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << false;
    // A plus sign is refused here, as it is in CalculateDigits.
    QTest::newRow("plus sign") << "IT56+A0000000000000000000001" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChecks::checkIBAN()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

// Runs the slots in order with no application object, so no slot here may create a widget.
QTEST_APPLESS_MAIN(TestChecks)
#include "tst_checks.moc"
