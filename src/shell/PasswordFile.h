#pragma once
// The password file "unins000.dll" in the data folder: an INI text file whose section [Accesso]
// holds, under the key Valore, the scrambled access password. The file is read and rewritten
// here byte for byte: only that one value changes; every other section, comment, line end and
// Windows-1252 byte stays as it was. The program never creates the file.
#include <QByteArray>
#include <QString>
#include <stdexcept>

// The password file exists but cannot be read or written, or its value is not a scrambled
// password.
class PasswordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Ini {

// The value of `key` in `section`, trimmed; empty when either is absent. Section and key names
// are compared ignoring the case of a-z; the first matching key wins. Comment lines (';' or
// '#') and lines without '=' hold no key. A UTF-8 byte-order mark before the first line is no
// part of the text (withValue keeps it in place).
QString value(const QByteArray &content, const QString &section, const QString &key);

// `content` with that value replaced by `newValue`, every other byte unchanged. A missing key
// is added at the end of its section, a missing section at the end of the content, with the
// content's own line end.
QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                     const QString &newValue);

}  // namespace Ini

namespace PasswordFile {

// Data folder + "unins000.dll".
QString path();

// The stored scrambled value; empty when the file, the section or the key is missing.
// Throws PasswordFileError when the file exists but cannot be read or is larger than 1 MB.
QString readValue(const QString &filePath);

// Sets the stored value and writes the whole file at once (a failed write leaves the old file
// whole); the new file keeps the old one's owner, group and permissions where the system allows.
// Throws PasswordFileError when the file is missing or cannot be written.
void writeValue(const QString &filePath, const QString &value);

// The plain password behind a stored value. Throws PasswordFileError when the value is not
// hexadecimal text or longer than the 510 digits of a 255-character password.
QString descramble(const QString &value);

// The form in which passwords are stored and compared: a-z upper-cased, then trimmed.
QString normalised(const QString &typed);

// True when the typed password is the stored plain password.
bool matches(const QString &storedPlain, const QString &typed);

// True when the scrambling can keep `password` (already normalised): 1 to 255 characters, each
// with a code up to 255; the scrambling keeps only the low 8 bits of a code, so any other
// password could never be typed again.
bool isKeepable(const QString &password);

}  // namespace PasswordFile
