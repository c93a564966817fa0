#include "common/ListOrder.h"

#include "common/Cp1252.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Characters are compared as they sit in the strings: no folded copy is made, so a sort of
// many long lines allocates nothing per comparison.
using Text::upperAZ;

const char16_t *codes(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());  // never copies, unlike utf16()
}

bool sameFour(const char16_t *a, const char16_t *b)
{
    std::uint64_t wordA;
    std::uint64_t wordB;
    std::memcpy(&wordA, a, sizeof wordA);
    std::memcpy(&wordB, b, sizeof wordB);
    return wordA == wordB;
}

// True when `lowered` (already without A-Z) occurs in `line` with the line's A-Z lowered.
bool containsLowered(const QString &line, const QString &lowered)
{
    return Text::containsLowered(codes(line), line.size(), codes(lowered), lowered.size());
}

// The place in the list order of every character of Windows-1252, a-z folded: one byte each,
// as the code page has 256 characters. Every character of a line built from a record is one of
// them, so two such lines compare as their ranks compare with memcmp.
class CharRanks {
public:
    static constexpr std::uint8_t None = 255;  // more than the ranks there are

    CharRanks()
    {
        std::array<char, 256> bytes{};
        for (int byte = 0; byte < 256; ++byte)
            bytes[std::size_t(byte)] = char(byte);
        const QString characters = Cp1252::decode(bytes.data(), qsizetype(bytes.size()));
        std::array<char16_t, 256> order{};
        std::transform(characters.cbegin(), characters.cend(), order.begin(),
                       [](QChar c) { return upperAZ(c.unicode()); });
        std::sort(order.begin(), order.end());
        const auto distinctEnd = std::unique(order.begin(), order.end());
        m_low.fill(None);
        for (const QChar character : characters) {
            const char16_t code = character.unicode();
            const auto rank = std::uint8_t(std::lower_bound(order.begin(), distinctEnd, upperAZ(code)) - order.begin());
            if (code < 256)
                m_low[code] = rank;
            else
                m_high.push_back({code, rank});
        }
        std::sort(m_high.begin(), m_high.end());
    }

    std::uint8_t of(char16_t code) const
    {
        if (code < 256)
            return m_low[code];
        const auto found = std::lower_bound(m_high.begin(), m_high.end(), std::pair<char16_t, std::uint8_t>(code, 0));
        return found != m_high.end() && found->first == code ? found->second : None;
    }

private:
    std::array<std::uint8_t, 256> m_low;                      // by code below 256
    std::vector<std::pair<char16_t, std::uint8_t>> m_high;  // the others, by code
};

// Sorts lines by keys of one rank byte a character: a memcmp per comparison instead of a walk
// through two UTF-16 texts. False, with the lines untouched, when a line holds a character
// outside Windows-1252.
bool sortByRanks(QStringList &lines)
{
    static const CharRanks ranks;
    struct Entry {
        qsizetype key;     // where its key starts
        qsizetype length;  // of the line and its key
        qsizetype line;    // its place in `lines`, which also keeps equal lines in their order
    };
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size();
    std::vector<std::uint8_t> keys(static_cast<std::size_t>(total));
    std::vector<Entry> entries;
    entries.reserve(std::size_t(lines.size()));
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        entries.push_back({at, line.size(), i});
        const char16_t *code = codes(line);
        for (qsizetype k = 0; k < line.size(); ++k) {
            const std::uint8_t rank = ranks.of(code[k]);
            if (rank == CharRanks::None)
                return false;
            keys[std::size_t(at++)] = rank;
        }
    }
    const std::uint8_t *const base = keys.data();
    std::sort(entries.begin(), entries.end(), [base](const Entry &a, const Entry &b) {
        const qsizetype common = std::min(a.length, b.length);
        const int order = common > 0 ? std::memcmp(base + a.key, base + b.key, std::size_t(common)) : 0;
        if (order != 0)
            return order < 0;
        return a.length != b.length ? a.length < b.length : a.line < b.line;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(lines[entry.line]));
    lines = std::move(sorted);
    return true;
}

}  // namespace

namespace ListOrder {

bool less(const QString &a, const QString &b)
{
    const char16_t *pa = codes(a);
    const char16_t *pb = codes(b);
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common) {
        // Equal characters are equal folded too: skip them four at a time, and fold only where
        // the two texts differ. Lines of one list often share long runs of blanks and labels.
        while (i + 4 <= common && sameFour(pa + i, pb + i))
            i += 4;
        for (const qsizetype stop = std::min(i + 4, common); i < stop; ++i) {
            if (pa[i] == pb[i])
                continue;
            const char16_t ua = upperAZ(pa[i]);
            const char16_t ub = upperAZ(pb[i]);
            if (ua != ub)
                return ua < ub;
        }
    }
    return a.size() < b.size();
}

void sort(QStringList &lines)
{
    // Lines equal but for the case of a-z keep the order in which they came.
    if (!sortByRanks(lines))
        std::stable_sort(lines.begin(), lines.end(), less);
}

int findNext(const QStringList &lines, int selected, const QString &typed, QString &lastSearch)
{
    const int count = int(lines.size());
    if (count == 0)
        return -1;
    if (selected < 0 || selected >= count)
        selected = 0;
    const QString wanted = Text::LowerAZ(typed);
    const bool sameText = wanted == lastSearch;
    lastSearch = wanted;

    // A new text starts at the first line and tests it first; the same text starts after the
    // selected line. Either walk ends by testing its start line last.
    const int start = sameText ? selected : 0;
    if (!sameText && containsLowered(lines.at(start), wanted))
        return start;
    for (int step = 1; step <= count; ++step) {
        const int line = (start + step) % count;
        if (containsLowered(lines.at(line), wanted))
            return line;
    }
    return selected;
}

}  // namespace ListOrder
