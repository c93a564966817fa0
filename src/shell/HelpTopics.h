#pragma once
// Help topics: one text file each under resources/help/ (first line the title, then one
// paragraph per line). The help window, and the PDF manual built from the same files, show them.
#include <QString>
#include <QStringList>

struct HelpTopic {
    QString title;
    QStringList paragraphs;
    // The paragraphs joined by CR LF CR LF, with no break before the first or after the last.
    QString text() const;
};

// Topic by file name without extension ("avvio", "termario", ...); empty when there is none.
HelpTopic helpTopic(const QString &name);
// Every topic, in the order the manual presents them.
QStringList helpTopicNames();
