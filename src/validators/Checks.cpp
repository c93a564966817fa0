/*
 * Holds the text checks the validator windows call: the fiscal code's check letter from two
 * position tables, the VAT number's check digit and its office names, card numbers by the Luhn
 * rule with a type code, and IBANs by a remainder modulo 97 computed in pieces. Each function
 * takes text and returns a verdict, code or name, with no shared state.
 */
#include "validators/Checks.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <array>
#include <optional>

namespace {

// ---- Fiscal code ----------------------------------------------------------------------------

// The conversion tables run over the characters "0" to "Z"; the seven between "9" and "A"
// (: ; < = > ? @) count 0.
constexpr char16_t kTableFirst = u'0';
// 43 entries, from '0' (48) to 'Z' (90) inclusive.
constexpr std::size_t kTableSize = u'Z' - u'0' + 1;
using CfTable = std::array<int, kTableSize>;

// Values of a character in an odd position (1st, 3rd ... 15th).
constexpr CfTable kOddValues = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                            // 0-9
    0, 0, 0, 0, 0, 0, 0,                                          // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                            // A-J
    2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};  // K-Z

// Values of a character in an even position (2nd, 4th ... 14th).
constexpr CfTable kEvenValues = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                 // 0-9
    0, 0, 0, 0, 0, 0, 0,                                          // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,                     // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};          // N-Z

// Returns nothing for any character outside '0' to 'Z', so lowercase letters and other symbols
// make a fiscal code invalid, while ':' to '@' count 0 instead of failing.
std::optional<int> tableValue(const CfTable &table, QChar c)
{
    const char16_t code = c.unicode();
    if (code < kTableFirst || code >= kTableFirst + kTableSize)
        return std::nullopt;
    return table[code - kTableFirst];
}

constexpr qsizetype kCfLength = 16;

// ---- VAT number -----------------------------------------------------------------------------

constexpr qsizetype kPivaLength = 11;

// A three-digit office code and its place name; UfficioIva searches the array by exact code.
struct Ufficio {
    const char *code;
    const char *name;  // UTF-8
};

constexpr std::array<Ufficio, 104> kUffici = {{
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"}, {"101", "Bologna 2"}, {"102", "Napoli 2"},
    {"120", "Bologna 2"}, {"121", "Napoli 2"},
}};

// ---- Card number ----------------------------------------------------------------------------

constexpr qsizetype kCardCharsScanned = 20;

int digitValue(char c) { return c - '0'; }

// The Luhn check: every second digit from the right, the check digit excluded, is doubled.
bool passesLuhn(const QByteArray &digits)
{
    int sum = 0;
    bool doubled = true;
    // The walk starts at the digit left of the check digit with doubling on: for "18" the 1
    // becomes 2, the sum is 2, and the check digit must be (10 - 2) % 10 = 8.
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        int value = digitValue(digits.at(i));
        if (doubled) {
            value *= 2;
            // A doubled digit of 10 to 18 becomes its digit sum: 7 doubles to 14, and 14 - 9 = 5 =
            // 1 + 4.
            if (value >= 10)
                value -= 9;
        }
        sum += value;
    }
    // The outer % 10 turns a sum ending in 0 into check digit 0 rather than 10. A single digit
    // leaves the loop empty, so then only "0" passes.
    const int check = (10 - sum % 10) % 10;
    return digitValue(digits.back()) == check;
}

// MasterCard numbers issued since 2017 begin with 2221 to 2720.
bool isMasterCardTwoSeries(const QByteArray &digits)
{
    if (digits.size() < 4)
        return false;
    const int prefix = digits.left(4).toInt();
    return prefix >= 2221 && prefix <= 2720;
}

// ---- IBAN -----------------------------------------------------------------------------------

// Each number read holds at most nine digits, so it always fits in 32 bits.
constexpr qsizetype kMaxPieceDigits = 9;
constexpr int kIbanModulus = 97;

// The remainder of a long decimal number, read piece by piece; 0 when a piece is not made of
// digits only (a sign, "$", a blank or any other character).
int piecewiseRemainder(const QString &digits)
{
    int remainder = 0;
    QString carried;
    qsizetype chunk = kMaxPieceDigits;
    qsizetype pos = 0;
    while (pos < digits.size()) {
        // Each piece is the previous remainder written before the next digits, cut so it never
        // exceeds nine digits: "123456789" leaves 123456789 % 97 = 39, then "39" and the next
        // seven digits are read. Empty input never enters the loop and gives 0.
        const QString piece = carried + digits.mid(pos, chunk);
        pos += chunk;
        if (!IsStrANumber(piece))
            return 0;
        remainder = int(piece.toLongLong() % kIbanModulus);
        carried = QString::number(remainder);
        chunk = kMaxPieceDigits - carried.size();
    }
    return remainder;
}

}  // namespace

bool CheckCF(const QString &code)
{
    if (code.size() != kCfLength)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < kCfLength - 1; ++i) {
        // Index 0 is the 1st character, an odd position.
        const CfTable &table = (i % 2 == 0) ? kOddValues : kEvenValues;
        const std::optional<int> value = tableValue(table, code.at(i));
        if (!value)
            return false;
        sum += *value;
    }
    // The sum modulo 26 picks a letter counting from A: a sum of 27 gives 1, so the last character
    // must be B.
    const QChar check(u'A' + sum % 26);
    return code.at(kCfLength - 1) == check;
}

bool CheckPIVA(const QString &number)
{
    // The arithmetic below subtracts '0' from each character, so both tests must pass first.
    if (number.size() != kPivaLength || !IsStrANumber(number))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < kPivaLength - 1; ++i) {
        const int digit = number.at(i).unicode() - u'0';
        // Index 0 is the first position: digits at even indexes add as they are, the others are
        // doubled with their two digits added, so 7 gives 14 and adds 5.
        if (i % 2 == 0) {
            sum += digit;  // odd position
        } else {
            const int doubled = digit * 2;
            sum += doubled / 10 + doubled % 10;
        }
    }
    // The same complement as the card check: a sum of 43 gives 3 and check digit 7, a sum of 40
    // gives 0.
    int check = sum % 10;
    if (check != 0)
        check = 10 - check;
    return number.at(kPivaLength - 1).unicode() - u'0' == check;
}

QString UfficioIva(const QString &officeCode)
{
    for (const Ufficio &ufficio : kUffici) {
        // An exact three-character match, so "1" does not find "001"; an unknown code returns an
        // empty name.
        if (officeCode == QLatin1String(ufficio.code))
            return QString::fromUtf8(ufficio.name);
    }
    return {};
}

int Vc(const QString &number)
{
    // Windows-1252 is one byte per character, so the first 20 bytes are the first 20 characters;
    // blanks, dashes and other non-digits among them are then dropped.
    const QByteArray scanned = Cp1252::encode(number).left(kCardCharsScanned);
    QByteArray digits;
    for (const char c : scanned) {
        if (c >= '0' && c <= '9')
            digits.append(c);
    }
    if (digits.isEmpty() || !passesLuhn(digits))
        return CardType::Errato;
    // The 2-series test runs before the first-digit rule, so a valid number starting 2221 to 2720
    // is MasterCard whatever that rule would give.
    if (isMasterCardTwoSeries(digits))
        return CardType::MasterCard;
    // Otherwise the type code is the first digit less 2.
    return digitValue(digits.front()) - 2;
}

QString TipoCarta(int code, const QString &entry)
{
    switch (code) {
    case CardType::Serie3: {
        // Reads the first two characters of the text given, so a 3-series prefix not listed here,
        // such as 32 or 39, yields an empty name.
        const QString prefix = entry.left(2);
        if (prefix == u"30" || prefix == u"36" || prefix == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (prefix == u"34" || prefix == u"37")
            return QStringLiteral("American Express");
        if (prefix == u"31" || prefix == u"33" || prefix == u"35")
            return QStringLiteral("JCB");
        return {};
    }
    case CardType::Visa:
        return QStringLiteral("Visa");
    case CardType::MasterCard:
        return QStringLiteral("MasterCard");
    case CardType::Discover:
        return QStringLiteral("Discover");
    default:
        return {};
    }
}

QString ChangeAlpha(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c >= u'A' && c <= u'Z')
            out += QString::number(c.unicode() - 55);  // A = 10 ... Z = 35
        else
            out += c;
    }
    return out;
}

int CalculateDigits(const QString &iban)
{
    // Only a-z is upper-cased; the first "IBAN" found is cut out wherever it stands.
    QString text = Text::UpperAZ(iban);
    const qsizetype prefix = text.indexOf(QLatin1String("IBAN"));
    if (prefix >= 0)
        text.remove(prefix, 4);
    // Country code and check digits go to the end.
    text = text.mid(4) + text.left(4);
    // For "IT60X..." the text becomes "X...IT60", and its letters turn into numbers before the
    // remainder is taken.
    return piecewiseRemainder(ChangeAlpha(text));
}

bool CheckIBAN(const QString &iban)
{
    QString compact = iban;
    compact.remove(u' ');
    // A well-formed IBAN leaves remainder 1, so the 0 returned for empty or unreadable text,
    // including blanks other than plain spaces, fails the check.
    return CalculateDigits(compact) == 1;
}
