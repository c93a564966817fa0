#pragma once
// A typing limit for an edit box: what the user types or pastes stops at `limit` characters,
// while text that the program puts into the box (setText) is never cut.
class QLineEdit;

void limitTyping(QLineEdit *edit, int limit);
