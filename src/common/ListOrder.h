#pragma once
// The order of the lines of every list window, and its find-next walk.
#include <QString>
#include <QStringList>

namespace ListOrder {

// True when `a` comes before `b`: characters compared by their code, with only the letters a-z
// folded to A-Z; on an equal common part the shorter text comes first.
bool less(const QString &a, const QString &b);
// Sorts the lines in that order (one sort, not one insertion at a time).
void sort(QStringList &lines);

// The line to select after a click on "Trova" with `typed` in the find box, on a non-empty
// list whose selected line is `selected` (-1 for none, which selects the first line).
// The typed text, with A-Z turned to lower case, is looked for as a substring of each line
// with A-Z turned to lower case. A text equal to `lastSearch` continues after the selected
// line; a new text starts at the first line and tests it first. The walk wraps around once;
// when no line matches, the selection stays (the first line when none was selected).
// `lastSearch` receives the lowered text. An empty text never matches.
int findNext(const QStringList &lines, int selected, const QString &typed, QString &lastSearch);

}  // namespace ListOrder
