#pragma once
// Boxes that tidy what the user puts in them: upper case (a-z only) and trimming applied after
// every key the user releases and after every other edit of the user's (a paste with the mouse,
// a drop), and, where asked, when the box is left. Text the program puts in a box (a record
// load) is tidied only once the user presses a key there or, where asked, leaves it.
class QComboBox;
class QLineEdit;

enum class Tidy {
    UpperTrimmed,  // a-z to capitals, blanks cut at both ends
    Upper,         // a-z to capitals only
    Trimmed,       // blanks cut at both ends only
};

void tidyOnEdit(QLineEdit *box, Tidy rule, bool alsoOnLeaving = false);
// The edit of an editable drop-down.
void tidyOnEdit(QComboBox *box, Tidy rule, bool alsoOnLeaving = false);
