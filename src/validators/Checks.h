#pragma once
// Checks of Italian tax identifiers and payment identifiers: fiscal code, VAT number (with the
// office that issued it), credit-card number (with its type) and IBAN.
#include <QString>

// True when `code` is 16 characters and its 16th is the check character of the first 15.
// A code of any other length, or whose first fifteen characters hold one the check tables do
// not cover (anything outside "0"-"Z"), is not valid.
bool CheckCF(const QString &code);

// True when `number` is 11 decimal digits whose last is the check digit of the first ten.
bool CheckPIVA(const QString &number);

// The name of the VAT office of a three-digit office code (characters 8 to 10 of a VAT number);
// empty when the code has no office.
QString UfficioIva(const QString &officeCode);

// Card-type codes returned by Vc: 0 for a number that fails the check, otherwise the first
// digit minus 2 (1: 3..., 2: Visa, 3: MasterCard, 4: Discover); other values name no card type.
namespace CardType {
constexpr int Errato = 0;
constexpr int Serie3 = 1;  // Diner's Club / Carte Blanche, American Express or JCB
constexpr int Visa = 2;
constexpr int MasterCard = 3;
constexpr int Discover = 4;
}  // namespace CardType

// Luhn check of the digits among the first 20 characters of `number`; the card-type code.
// A valid number in the MasterCard range 2221-2720 gives CardType::MasterCard.
int Vc(const QString &number);

// The name of the card type for a code of 1 to 4; `entry` (the trimmed number as typed) tells
// apart the three kinds of code 1. Empty when the code or the prefix names no type.
QString TipoCarta(int code, const QString &entry);

// Every letter A-Z replaced by its number, A = 10 ... Z = 35; other characters unchanged.
QString ChangeAlpha(const QString &text);

// The IBAN remainder modulo 97 (0 to 96); 0 when the text holds anything but letters and
// digits once "IBAN" and the country part are dealt with.
int CalculateDigits(const QString &iban);

// True when the IBAN without blanks has remainder 1.
bool CheckIBAN(const QString &iban);
