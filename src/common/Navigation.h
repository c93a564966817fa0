#pragma once
// What the four arrow buttons of a record editor do, from the number of records in the file and
// the record number on screen.
#include <QString>

namespace Navigation {

enum class Arrow { First, Previous, Next, Last };

enum class Outcome {
    Show,          // read and show `record`
    StayPut,       // nothing changes, nothing is said
    EmptyArchive,  // tell the user the file holds no record
};

struct Step {
    Outcome outcome = Outcome::StayPut;
    qint64 record = 0;           // 1-based, for Show
    bool clearPosition = false;  // the record-number label empties first
};

// `position` is the text of the record-number label: empty for a record not yet stored, which
// counts as 0, so that Next and Previous both show record 1. A text that is no record number
// also counts as 0 for Next and gives record -1 (which no read finds) for Previous.
Step decide(Arrow arrow, const QString &position, qint64 count);

}  // namespace Navigation
