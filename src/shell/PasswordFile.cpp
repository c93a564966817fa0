#include "shell/PasswordFile.h"

#include "common/Cp1252.h"
#include "common/DataFolder.h"
#include "common/Text.h"
#include "common/WholeFile.h"
#include "shell/Crypt.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

// Two hexadecimal digits per character of a password of at most 255 characters.
constexpr qsizetype kMaxStoredDigits = 510;

// The shipped file holds two lines; anything past this size is no password file, and reading
// it whole could exhaust the memory.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// Some editors put a UTF-8 byte-order mark before the first line; it is no part of the INI text.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

qsizetype textStart(const QByteArray &content)
{
    return content.startsWith(kByteOrderMark) ? qsizetype(sizeof kByteOrderMark - 1) : 0;
}

// One line of the file: its text runs from `start` to `end`; its line break (if any) ends at
// `next`.
struct Line {
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

// Splits at CR LF, LF or a lone CR, as INI readers do.
QList<Line> splitLines(const QByteArray &content)
{
    QList<Line> lines;
    qsizetype start = textStart(content);
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < content.size() && content[next] == '\r')
            ++next;
        if (next < content.size() && content[next] == '\n' && (next == end || content[end] == '\r'))
            ++next;
        lines.append({start, end, next});
        start = next;
    }
    return lines;
}

QByteArray lineBreakOf(const QByteArray &content)
{
    const qsizetype lf = content.indexOf('\n');
    if (lf > 0 && content[lf - 1] == '\r')
        return QByteArrayLiteral("\r\n");
    if (lf >= 0)
        return QByteArrayLiteral("\n");
    return content.contains('\r') ? QByteArrayLiteral("\r") : QByteArrayLiteral("\r\n");
}

bool sameName(const QString &a, const QString &b) { return Text::UpperAZ(a) == Text::UpperAZ(b); }

bool isBlank(char byte) { return quint8(byte) <= 32; }

// Where a key's value lies and where its section ends, as found in the content.
struct Location {
    bool sectionFound = false;
    qsizetype sectionEnd = -1;  // just after the section's last non-blank line
    bool keyFound = false;
    qsizetype valueStart = -1;  // the trimmed value, which may be empty
    qsizetype valueEnd = -1;
};

// The section name of a header line "[name]"; nothing for any other line.
std::optional<QString> sectionName(const QString &trimmedLine)
{
    const qsizetype close = trimmedLine.indexOf(u']');
    if (!trimmedLine.startsWith(u'[') || close < 0)
        return std::nullopt;
    return Text::Trim(trimmedLine.mid(1, close - 1));
}

void locateValue(const QByteArray &content, const Line &line, qsizetype equals, Location &at)
{
    qsizetype start = line.start + equals + 1;
    qsizetype end = line.end;
    while (start < end && isBlank(content[start]))
        ++start;
    while (end > start && isBlank(content[end - 1]))
        --end;
    at.keyFound = true;
    at.valueStart = start;
    at.valueEnd = end;
}

Location locate(const QByteArray &content, const QString &section, const QString &key)
{
    Location at;
    bool inSection = false;
    for (const Line &line : splitLines(content)) {
        // Windows-1252 is one byte per character, so text positions are byte offsets.
        const QString text = Cp1252::decode(content.constData() + line.start, line.end - line.start);
        const QString trimmed = Text::Trim(text);
        if (const auto header = sectionName(trimmed)) {
            if (at.sectionFound && inSection)
                return at;  // the first matching section has ended without the key
            inSection = sameName(*header, section);
            if (inSection) {
                at.sectionFound = true;
                at.sectionEnd = line.next;
            }
            continue;
        }
        if (!inSection || trimmed.isEmpty())
            continue;
        at.sectionEnd = line.next;
        if (trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        const qsizetype equals = text.indexOf(u'=');
        if (equals >= 0 && sameName(Text::Trim(text.left(equals)), key)) {
            locateValue(content, line, equals, at);
            return at;
        }
    }
    return at;
}

bool endsWithLineBreak(const QByteArray &content)
{
    return content.endsWith('\n') || content.endsWith('\r');
}

QByteArray readContent(const QString &filePath)
{
    // Only a regular file is read: a folder cannot be, and a pipe or a device in its place would
    // keep the read waiting or growing for ever.
    QFile file(filePath);
    if (!QFileInfo(filePath).isFile() || !file.open(QIODevice::ReadOnly))
        throw PasswordFileError("the password file cannot be opened");
    // One byte more than the limit shows a file that is too large, also one that grew after
    // it was opened.
    const QByteArray content = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw PasswordFileError("the password file cannot be read");
    if (content.size() > kMaxFileBytes)
        throw PasswordFileError("the password file is too large");
    return content;
}

// The replacement takes the old file's owner, group and permissions: when root changes the
// password of a file that belongs to a user, the user must still be able to read it. An
// ordinary user cannot give a file away; the new file is then theirs, as any editor's save
// would leave it.
void keepOwnerAndPermissions(const QString &filePath, QFileDevice &replacement)
{
    struct stat old {};
    if (::stat(QFile::encodeName(filePath).constData(), &old) != 0)
        return;
    const int fd = replacement.handle();
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        throw PasswordFileError("the password file's owner cannot be kept");
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        throw PasswordFileError("the password file's permissions cannot be kept");
}

}  // namespace

namespace Ini {

QString value(const QByteArray &content, const QString &section, const QString &key)
{
    const Location at = locate(content, section, key);
    if (!at.keyFound)
        return {};
    return Cp1252::decode(content.constData() + at.valueStart, at.valueEnd - at.valueStart);
}

QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                     const QString &newValue)
{
    const Location at = locate(content, section, key);
    const QByteArray value = Cp1252::encode(newValue);
    QByteArray out = content;
    if (at.keyFound)
        return out.replace(at.valueStart, at.valueEnd - at.valueStart, value);
    const QByteArray lineBreak = lineBreakOf(content);
    const QByteArray keyLine = Cp1252::encode(key) + '=' + value + lineBreak;
    if (at.sectionFound) {
        // The section's last line may be the file's last line, without a line break.
        const bool needsBreak = at.sectionEnd == out.size() && !endsWithLineBreak(out);
        return out.insert(at.sectionEnd, (needsBreak ? lineBreak : QByteArray()) + keyLine);
    }
    if (out.size() > textStart(out) && !endsWithLineBreak(out))
        out += lineBreak;
    return out + '[' + Cp1252::encode(section) + ']' + lineBreak + keyLine;
}

}  // namespace Ini

namespace PasswordFile {

QString path() { return DataFolder::path() + QStringLiteral("unins000.dll"); }

QString readValue(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return {};
    return Ini::value(readContent(filePath), kSection, kKey);
}

void writeValue(const QString &filePath, const QString &value)
{
    if (!QFileInfo::exists(filePath))
        throw PasswordFileError("the password file is missing");
    const QByteArray content = Ini::withValue(readContent(filePath), kSection, kKey, value);
    const bool written = WholeFile::write(filePath, content, [&filePath](QFileDevice &replacement) {
        keepOwnerAndPermissions(filePath, replacement);
    });
    if (!written)
        throw PasswordFileError("the password file cannot be written");
}

QString descramble(const QString &value)
{
    if (value.size() > kMaxStoredDigits)
        throw PasswordFileError("the stored password is too long");
    try {
        return TCrypt::Desencripta(value);
    } catch (const ConvertError &) {
        throw PasswordFileError("the stored password is not hexadecimal text");
    }
}

QString normalised(const QString &typed) { return Text::Trim(Text::UpperAZ(typed)); }

bool matches(const QString &storedPlain, const QString &typed)
{
    return Text::Trim(storedPlain) == normalised(typed);
}

bool isKeepable(const QString &password)
{
    if (password.isEmpty() || password.size() > 255)
        return false;
    for (QChar c : password) {
        if (c.unicode() > 255)
            return false;
    }
    return true;
}

}  // namespace PasswordFile
