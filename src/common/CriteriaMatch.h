#pragma once
// The rule of the search windows: a record is found when at least as many criteria occur in
// their fields as there are criteria filled in.
#include <QString>
#include <QStringList>

class CriteriaMatch {
public:
    // The criteria as typed, not trimmed: blanks around a word are part of what is looked for.
    explicit CriteriaMatch(const QStringList &typed);

    // The criteria whose text, trimmed, is not empty.
    int inUse() const { return m_inUse; }

    // True when at least inUse() criteria occur in their fields: criterion i occurs when its
    // text, A-Z lowered, is a substring of field(i), A-Z lowered; an empty criterion never
    // occurs. field(i) is asked only for the criteria that are not empty.
    template <typename FieldOf>
    bool accepts(FieldOf field) const
    {
        int occurring = 0;
        for (qsizetype i = 0; i < m_lowered.size(); ++i)
            if (!m_lowered.at(i).isEmpty() && occurs(m_lowered.at(i), field(int(i))))
                ++occurring;
        return occurring >= m_inUse;
    }

    // True when `lowered` (already A-Z lowered, not empty) occurs in `text` with A-Z lowered.
    static bool occurs(const QString &lowered, const QString &text);

private:
    QStringList m_lowered;
    int m_inUse = 0;
};
