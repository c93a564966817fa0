#pragma once
// The rule of the search windows and the cost-summary filters: a record is found when at least
// as many criteria occur in their fields as there are criteria filled in.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <optional>

class CriteriaMatch {
public:
    // The criteria as typed, not trimmed: blanks around a word are part of what is looked for.
    // A criterion of blanks only (codes 0 to 32) counts as empty.
    explicit CriteriaMatch(const QStringList &typed);

    // The criteria filled in: those that are not empty nor blanks only.
    int inUse() const { return int(m_inUse.size()); }

    // True when at least inUse() criteria occur in their fields. Criterion i occurs when its
    // text, A-Z lowered, is a substring of storedField(i) with A-Z lowered: the field's
    // Windows-1252 bytes as stored, untrimmed, so that a blank typed around a word finds a field
    // that stores it. An empty criterion never occurs, so the count of those that occur reaches
    // inUse() exactly when every criterion filled in occurs; storedField(i) is asked only for
    // those, until one does not occur.
    template <typename StoredField>
    bool accepts(StoredField storedField) const
    {
        for (const Criterion &criterion : m_inUse) {
            if (!criterion.lowered || !occurs(*criterion.lowered, storedField(criterion.index)))
                return false;
        }
        return true;
    }

private:
    struct Criterion {
        int index;  // its place among the criteria as typed
        // Its Windows-1252 bytes, A-Z lowered; nothing when it holds a character that no stored
        // field can hold.
        std::optional<QByteArray> lowered;
    };

    // True when `lowered` (not empty) occurs in `field` with the field's A-Z lowered.
    static bool occurs(QByteArrayView lowered, QByteArrayView field);

    QList<Criterion> m_inUse;
};
