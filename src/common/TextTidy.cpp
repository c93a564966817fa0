/*
 * Each tidied box gets a TextTidier owned by the watched widget. It applies the chosen rule after
 * each key release and each user edit reported by textEdited. When asked, it also applies the rule
 * on leaving the box. The edit is rewritten only when the rule changes its text, and the cursor
 * keeps its place relative to the text.
 */
#include "common/TextTidy.h"

#include "common/Text.h"
#include "common/WindowKit.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

QString tidied(const QString &text, Tidy rule)
{
    switch (rule) {
    case Tidy::UpperTrimmed:
        return Text::UpperAZ(Text::Trim(text));
    case Tidy::Upper:
        return Text::UpperAZ(text);
    case Tidy::Trimmed:
        return Text::Trim(text);
    }
    // Each of the three rules returns above. Any other value leaves the text as it is.
    return text;
}

qsizetype leadingBlanks(const QString &text)
{
    qsizetype count = 0;
    // Counts the same characters, codes 0 to 32, that Trim removes from the front.
    while (count < text.size() && text[count].unicode() <= 32)
        ++count;
    return count;
}

// Watches the box that takes the keys and the focus (a drop-down, or the edit itself) and
// tidies the edit's text.
class TextTidier : public QObject {
public:
    TextTidier(QWidget *box, QLineEdit *edit, Tidy rule, bool onLeaving)
        : QObject(box), m_edit(edit), m_rule(rule), m_onLeaving(onLeaving)
    {
        box->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, &TextTidier::tidy);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // On key release the key has already changed the text. Returning false lets every event
        // still reach the box.
        if (event->type() == QEvent::KeyRelease || (m_onLeaving && WindowKit::isLeavingBox(event)))
            tidy();
        return false;
    }

private:
    void tidy()
    {
        const QString text = m_edit->text();
        const QString tidy = tidied(text, m_rule);
        // When nothing changes, setText is skipped, so the cursor and selection stay untouched.
        if (tidy == text)
            return;
        // The cursor keeps its place in the text: blanks cut before it move it back.
        const qsizetype cut = m_rule == Tidy::Upper ? 0 : leadingBlanks(text);
        const qsizetype cursor = m_edit->cursorPosition();
        m_edit->setText(tidy);
        m_edit->setCursorPosition(int(std::clamp<qsizetype>(cursor - cut, 0, tidy.size())));
    }

    QLineEdit *m_edit;
    Tidy m_rule;
    bool m_onLeaving;
};

}  // namespace

void tidyOnEdit(QLineEdit *box, Tidy rule, bool alsoOnLeaving) { new TextTidier(box, box, rule, alsoOnLeaving); }

void tidyOnEdit(QComboBox *box, Tidy rule, bool alsoOnLeaving)
{
    // The filter watches the drop-down, which takes the keys and the focus, while the text is read
    // and set through its line edit.
    new TextTidier(box, box->lineEdit(), rule, alsoOnLeaving);
}
