#include "shell/HelpTopics.h"

#include "common/Text.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

const QString kHelpFolder = QStringLiteral(":/help/");
const QString kHelpSuffix = QStringLiteral(".txt");

// The manual's chapters in reading order: the home menu, then each application followed by the
// windows it opens. A topic file missing from this list still reaches the manual, after these.
const QStringList kManualOrder = {
    QStringLiteral("avvio"),      QStringLiteral("termario"),    QStringLiteral("exptermario"),
    QStringLiteral("clienti"),    QStringLiteral("expclienti"),  QStringLiteral("scadenze"),
    QStringLiteral("expscadenze"), QStringLiteral("riepcosti"),
};

bool topicExists(const QString &name)
{
    return QFile::exists(kHelpFolder + name + kHelpSuffix);
}

}  // namespace

QString HelpTopic::text() const
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

HelpTopic helpTopic(const QString &name)
{
    HelpTopic topic;
    QFile file(kHelpFolder + name + kHelpSuffix);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return topic;
    // The decoder drops a byte-order mark that an editor may have put at the start.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString content = utf8(file.readAll());
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString paragraph = Text::Trim(line);  // also drops the CR of a CR LF line end
        if (paragraph.isEmpty())
            continue;
        if (topic.title.isEmpty())
            topic.title = paragraph;
        else
            topic.paragraphs.append(paragraph);
    }
    return topic;
}

QStringList helpTopicNames()
{
    QStringList names;
    for (const QString &name : kManualOrder) {
        if (topicExists(name))
            names.append(name);
    }
    const QStringList files =
        QDir(kHelpFolder).entryList({QLatin1Char('*') + kHelpSuffix}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString name = file.chopped(kHelpSuffix.size());
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}
