#include "common/TypingLimit.h"

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <algorithm>
#include <optional>

namespace {

// What an edit changed: `edited` is `before` with a run of `length` characters inserted at `at`
// in place of what the edit removed there; the last `suffix` characters are common to both.
struct Insertion {
    qsizetype at;
    qsizetype length;
    qsizetype suffix;
};

Insertion insertionBetween(const QString &before, const QString &edited)
{
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), edited.size());
    while (prefix < shorter && before[prefix] == edited[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix
           && before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    return {prefix, edited.size() - prefix - suffix, suffix};
}

// The rules of one edit box, judged on every user edit by the run of characters it inserted.
// QLineEdit::setMaxLength and a QValidator would not do: setMaxLength also cuts text set by the
// program, and a validator stops checking user edits for as long as the program's text fails
// it (a record written elsewhere may hold anything). textEdited reports user edits only; the
// text before the edit is remembered from textChanged (whichever of the two signals the line
// edit emits first), read from the box itself: after a correction made inside textEdited, the
// line edit still emits textChanged with the uncorrected text.
class UserEditRules : public QObject {
public:
    // The rules of `edit`, created with its first rule.
    static UserEditRules *of(QLineEdit *edit)
    {
        for (QObject *child : edit->children()) {
            if (auto *rules = dynamic_cast<UserEditRules *>(child))
                return rules;
        }
        return new UserEditRules(edit);
    }

    void setLimit(int limit) { m_limit = limit; }
    void setAllowed(const QString &allowed) { m_allowed = allowed; }

private:
    explicit UserEditRules(QLineEdit *edit) : QObject(edit), m_edit(edit), m_current(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            m_previous = m_current;
            m_current = m_edit->text();
        });
        connect(edit, &QLineEdit::textEdited, this, &UserEditRules::checkEdit);
    }

    void checkEdit(const QString &edited)
    {
        const QString before = m_current == edited ? m_previous : m_current;
        const Insertion run = insertionBetween(before, edited);
        if (!onlyAllowed(QStringView(edited).mid(run.at, run.length))) {
            replaceEdit(before, run.at);
            return;
        }
        if (!m_limit || edited.size() <= *m_limit || edited.size() <= before.size())
            return;  // within the limit, or the edit made the text shorter

        // Keep of the inserted run only what still fits.
        const qsizetype kept = edited.size() - run.length;
        const qsizetype room = std::max<qsizetype>(0, *m_limit - kept);
        if (run.length <= room)
            return;
        replaceEdit(edited.left(run.at) + edited.mid(run.at, room) + edited.right(run.suffix),
                    run.at + room);
    }

    bool onlyAllowed(QStringView run) const
    {
        return !m_allowed
               || std::all_of(run.begin(), run.end(), [this](QChar c) { return m_allowed->contains(c); });
    }

    void replaceEdit(const QString &text, qsizetype cursor)
    {
        m_edit->setText(text);
        m_edit->setCursorPosition(int(cursor));
    }

    QLineEdit *m_edit;
    std::optional<int> m_limit;
    std::optional<QString> m_allowed;
    QString m_previous;
    QString m_current;
};

}  // namespace

void limitTyping(QLineEdit *edit, int limit) { UserEditRules::of(edit)->setLimit(limit); }

void limitCharacters(QLineEdit *edit, const QString &allowed)
{
    UserEditRules::of(edit)->setAllowed(allowed);
}
