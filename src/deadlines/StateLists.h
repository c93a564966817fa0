#pragma once
// Which deadlines each state list of the editor shows.
#include <QDate>

enum class StateList {
    DaConfermare,   // appointments awaiting confirmation
    Confermati,     // commitments not yet fulfilled, expired or not
    NonConfermati,  // commitments whose date has come and that are not fulfilled
};

// True when the record (its bytes) belongs in the list. A date that cannot be read keeps the
// record out of the expired list; the other records are still listed.
bool isInStateList(StateList list, const char *record, const QDate &today);
