#include "common/TypingLimit.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>

namespace {

// QLineEdit::setMaxLength would also cut text set by the program, so the limit is applied to
// user edits only: textEdited reports those, and the text before the edit is remembered from
// textChanged (whichever of the two signals the line edit emits first). The remembered text is
// read from the box itself: after a correction made inside textEdited, the line edit still
// emits textChanged with the uncorrected text.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit *edit, int limit)
        : QObject(edit), m_edit(edit), m_limit(limit), m_current(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            m_previous = m_current;
            m_current = m_edit->text();
        });
        connect(edit, &QLineEdit::textEdited, this, &TypingLimit::capEdit);
    }

private:
    void capEdit(const QString &edited)
    {
        const QString before = m_current == edited ? m_previous : m_current;
        if (edited.size() <= m_limit || edited.size() <= before.size())
            return;  // within the limit, or the edit made the text shorter

        // The edit replaced the middle of `before` with an inserted run: keep of that run only
        // what still fits.
        qsizetype prefix = 0;
        const qsizetype shorter = std::min(before.size(), edited.size());
        while (prefix < shorter && before[prefix] == edited[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
            ++suffix;
        const qsizetype inserted = edited.size() - prefix - suffix;
        const qsizetype kept = edited.size() - inserted;
        const qsizetype room = std::max<qsizetype>(0, m_limit - kept);
        if (inserted <= room)
            return;
        m_edit->setText(edited.left(prefix) + edited.mid(prefix, room) + edited.right(suffix));
        m_edit->setCursorPosition(int(prefix + room));
    }

    QLineEdit *m_edit;
    int m_limit;
    QString m_previous;
    QString m_current;
};

}  // namespace

void limitTyping(QLineEdit *edit, int limit) { new TypingLimit(edit, limit); }
