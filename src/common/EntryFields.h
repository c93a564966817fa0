#pragma once
// The entry boxes of a record editor, described once per record type: which record field each
// box shows, its typing limit and its key rule. From that table the editor gives every box its
// rules and its focus frame, chains Return through the boxes, shows a record and fills one.
#include "common/FixedRecord.h"
#include "common/ReturnChain.h"

#include <QList>
#include <QString>
#include <utility>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRect;
class QWidget;

enum class KeyRule {
    Free,
    Digits,          // digits only, whichever way text gets in
    DigitsAndComma,  // an amount with a decimal comma
};

template <typename Field>
struct EntryField {
    Field field;
    const char *box;  // the box's object name, "txt..."; its focus frame is "eff..."
    int typingLimit;  // 0: none (the field's capacity still decides what is stored)
    KeyRule keys = KeyRule::Free;
};

namespace WindowKit {

// An edit box with its caption above it; the caption names the box for screen readers.
QLineEdit *makeEntryBox(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &boxGeometry);
// The text a box, a drop-down or a label shows, and the way the program puts a text there
// (an edit box shows the start of a long text).
QString controlText(const QWidget *control);
void setControlText(QWidget *control, const QString &text);
// A stored yes/no flag onto its check box: "Sì" ticks, "No" clears, anything else leaves it.
void applyFlag(QCheckBox *box, FixedField::Flag flag);

// Gives the box its typing limit and key rule and its focus frame (named with "eff" in place
// of "txt"); returns the frame.
QFrame *setUpEntryBox(QWidget *box, int typingLimit, KeyRule keys);

}  // namespace WindowKit

// The boxes of one editor, bound to their record fields.
template <typename Record, typename Field>
class EntryFields {
public:
    // Finds every box of `table` under `root` and sets it up; Return moves through the boxes in
    // the table's order, from the last back to the first.
    EntryFields(QWidget *root, const QList<EntryField<Field>> &table);

    // A field shown by a control that is not an entry box (a label the program fills).
    void bindState(Field field, QWidget *control) { m_bound.append({field, control}); }

    const QList<QWidget *> &boxes() const { return m_boxes; }
    // The record's fields, each trimmed, onto their controls.
    void load(const char *record) const
    {
        for (const auto &[field, control] : m_bound)
            WindowKit::setControlText(control, Record::get(record, field));
    }
    // The controls' texts into the record's fields (trimmed and cut to capacity there).
    void fill(char *record) const
    {
        for (const auto &[field, control] : m_bound)
            Record::set(record, field, WindowKit::controlText(control));
    }

private:
    QList<QWidget *> m_boxes;
    QList<std::pair<Field, QWidget *>> m_bound;
};

// The box named `name` under `root`; a table naming a box the window lacks is a fault.
QWidget *findEntryBox(QWidget *root, const char *name);

template <typename Record, typename Field>
EntryFields<Record, Field>::EntryFields(QWidget *root, const QList<EntryField<Field>> &table)
{
    for (const EntryField<Field> &entry : table) {
        QWidget *box = findEntryBox(root, entry.box);
        WindowKit::setUpEntryBox(box, entry.typingLimit, entry.keys);
        m_boxes.append(box);
        m_bound.append({entry.field, box});
    }
    chainOnReturn(m_boxes);  // after the key rules, so that Return is seen first
}
