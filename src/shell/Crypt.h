#pragma once
// The scrambling of the access password: two hexadecimal digits per character.
#include <QString>
#include <stdexcept>

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCrypt {
public:
    TCrypt() = delete;
    // Keeps the low 8 bits of each character's code.
    static QString Encripta(const QString &text);
    // An odd last digit is ignored; a pair that is not two hexadecimal digits throws ConvertError.
    static QString Desencripta(const QString &hex);
};
