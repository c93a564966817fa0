#pragma once
// The record flow both editors share: save (append a new record or overwrite the one on screen),
// the four arrows, and the first half of a duplicate, each with its messages. The editor gives
// its file, its record size, its record-number label and how its controls fill and show a
// record; the record buffer lives here for the editor's lifetime, so the bytes after each
// stored text are those of the last record this editor read or wrote.
#include "common/Navigation.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QLabel;

class RecordEditor {
public:
    struct Binding {
        int recordSize;
        QLabel *position;                 // the record number on screen, empty for a new record
        std::function<QString()> path;    // the file, asked afresh at every use
        std::function<void(char *record)> fill;                         // controls into the buffer
        std::function<void(const char *record, qint64 number)> load;    // the buffer onto the controls
        QString appendedText;             // the information after an append
    };

    explicit RecordEditor(Binding binding);

    // Appends the record on screen, or overwrites record n when n is on screen; one record
    // written either way, then the record number and the editor's information. Any failure of
    // the file gives the access error and leaves the record number as it was; a write that
    // stopped part-way and could not be undone says instead that the record may be damaged.
    void save();
    // One of the four arrows: reads at most one record.
    void go(Navigation::Arrow arrow);
    // Refused with its warning while the record on screen was never stored. Otherwise the
    // record number empties, `forget` empties what the copy must not keep, and the file is
    // opened and closed again to make sure it can still be reached (the access error when not).
    // True when the copy may go on.
    bool beginDuplicate(const std::function<void()> &forget = {});
    // The information that ends a duplicate.
    static void duplicateDone();

    static QString emptyArchiveText();

private:
    Binding m_binding;
    QByteArray m_buffer;
};
