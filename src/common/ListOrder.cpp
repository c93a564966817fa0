#include "common/ListOrder.h"

#include "common/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Characters are compared as they sit in the strings: no folded copy is made, so a sort of
// many long lines allocates nothing per comparison.
inline char16_t upperAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
inline char16_t lowerAZ(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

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
    const qsizetype wanted = lowered.size();
    const qsizetype lastStart = line.size() - wanted;
    if (wanted == 0 || lastStart < 0)
        return false;
    const char16_t *hay = codes(line);
    const char16_t *needle = codes(lowered);
    for (qsizetype start = 0; start <= lastStart; ++start) {
        if (lowerAZ(hay[start]) != needle[0])
            continue;
        qsizetype i = 1;
        while (i < wanted && lowerAZ(hay[start + i]) == needle[i])
            ++i;
        if (i == wanted)
            return true;
    }
    return false;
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
    // Stable, so that lines equal but for the case of a-z keep the order in which they came.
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
