#pragma once
// The program's look: one style file for every window. Each rule names the class of the window
// it is for and reaches that window's controls only through the window, so that no window's look
// spills over into the windows and message boxes it opens.
#include <QList>
#include <QString>
#include <QStringList>

struct QMetaObject;

namespace Look {

// Gives every window, when it is first shown, the rules of the style file that name its class
// (or a class it derives from), and leaves its styling until then. Call it once, before the first
// window is created.
void apply();

// One rule of a style sheet: its text, and the name each of its selectors starts with.
struct StyleRule {
    QStringList windowClasses;
    QString text;
};
// The rules of a sheet, comments left out.
QList<StyleRule> splitRules(const QString &sheet);
// The rules of `rules` for a window of the given class, as one sheet.
QString rulesFor(const QList<StyleRule> &rules, const QMetaObject *windowClass);

}  // namespace Look
