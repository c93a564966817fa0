/*
 * Makes a captioned edit box, reads and writes a control's text by its kind, applies a stored flag
 * and gives an entry box its limits and focus frame. Reading and writing pick the kind by cast, in
 * the same order: a drop-down, then an edit box, and anything else is treated as a label.
 */
#include "common/EntryFields.h"

#include "common/TypingLimit.h"
#include "common/WindowKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace WindowKit {

QLineEdit *makeEntryBox(QWidget *parent, const QString &objectName, const QString &caption,
                        const QRect &boxGeometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setGeometry(boxGeometry);
    // The caption sits 20 pixels above the box, 18 high and as wide; setBuddy ties it to the box.
    makeLabel(parent, QString(), caption,
              QRect(boxGeometry.x(), boxGeometry.y() - 20, boxGeometry.width(), 18))
        ->setBuddy(box);
    return box;
}

QString controlText(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    return static_cast<const QLabel *>(control)->text();
}

void setControlText(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(text);
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        setTextFromStart(box, text);
    else
        static_cast<QLabel *>(control)->setText(text);
}

void applyFlag(QCheckBox *box, FixedField::Flag flag)
{
    if (flag != FixedField::Flag::Neither)
        box->setChecked(flag == FixedField::Flag::Yes);
}

QFrame *setUpEntryBox(QWidget *box, int typingLimit, KeyRule keys)
{
    auto *edit = qobject_cast<QLineEdit *>(box);
    if (auto *dropDown = qobject_cast<QComboBox *>(box))
        edit = dropDown->lineEdit();  // the typing of an editable drop-down; none for a pick-only one
    if (edit) {
        if (typingLimit > 0)
            limitTyping(edit, typingLimit);
        if (keys == KeyRule::Digits)
            allowDigitsOnly(edit);
        else if (keys == KeyRule::DigitsAndComma)
            allowDigitsOnly(edit, QStringLiteral(","));
    }
    // The first three characters of the box's name give way to "eff": a box "txtNome" gets the
    // frame "effNome".
    return addFocusFrame(box, QStringLiteral("eff") + box->objectName().mid(3));
}

}  // namespace WindowKit

QWidget *findEntryBox(QWidget *root, const char *name)
{
    QWidget *box = root->findChild<QWidget *>(QString::fromLatin1(name));
    // Q_ASSERT_X stops only debug builds; in others a null box goes back to the caller.
    Q_ASSERT_X(box, "findEntryBox", name);
    return box;
}
