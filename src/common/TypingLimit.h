#pragma once
// Rules for what the user puts into an edit box, whichever way it gets in: typing, paste,
// middle-click paste, drop or an input method. Text that the program puts into the box (setText)
// is never cut nor refused by them.
class QLineEdit;
class QString;

// What the user types or pastes stops at `limit` characters.
void limitTyping(QLineEdit *edit, int limit);
// A user edit that would bring into the box a character not in `allowed` is undone whole.
void limitCharacters(QLineEdit *edit, const QString &allowed);
