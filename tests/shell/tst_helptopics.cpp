// Help topics: the texts the help window shows and the manual prints.
#include "shell/HelpTopics.h"

#include <QDir>
#include <QSet>
#include <QtTest>

class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a topic name, the exact title that helpTopic() must return for it, and how
    // many paragraphs its text splits into.
    void topicHasItsTitleAndParagraphs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        // The counts are the parts that text() separates with CR LF CR LF, so any edit to a
        // topic's text that adds or removes a paragraph must change its count here.
        QTest::newRow("home menu") << "avvio" << "Uno sguardo a Termario Pro 3.0." << 37;
        QTest::newRow("deadline register") << "termario" << "Applicazione Inserimento scadenze." << 11;
    }
    void topicHasItsTitleAndParagraphs()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        const HelpTopic topic = helpTopic(name);
        QCOMPARE(topic.title, title);
        QCOMPARE(topic.paragraphs.size(), paragraphs);
        for (const QString &paragraph : topic.paragraphs) {
            // Together the three checks require every paragraph to be non-blank, to have no blanks
            // at either end and to hold no line break; that is what lets the join and split on the
            // following lines give back the same list.
            QVERIFY(!paragraph.trimmed().isEmpty());
            QCOMPARE(paragraph, paragraph.trimmed());
            QVERIFY(!paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('\r')));
        }
        // The text the help window shows: paragraphs separated by CR LF CR LF, nothing around them.
        const QString text = topic.text();
        // text() adds no separator before the first paragraph or after the last.
        QVERIFY(!text.startsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\n')));
        QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), topic.paragraphs);
        // Each separator holds two CR LF pairs, so the home topic's 37 paragraphs give 36
        // separators and 72 pairs.
        QCOMPARE(text.count(QStringLiteral("\r\n")), 2 * (paragraphs - 1));
    }

    void textJoinsParagraphsWithCrLfCrLf()
    {
        // Two paragraphs get exactly one separator between them.
        QCOMPARE((HelpTopic{QStringLiteral("T"), {QStringLiteral("Uno."), QStringLiteral("Due.")}}).text(),
                 QStringLiteral("Uno.\r\n\r\nDue."));
        // A single paragraph gets no separator at all, and a topic with no paragraphs gives an
        // empty text.
        QCOMPARE((HelpTopic{QStringLiteral("T"), {QStringLiteral("Solo.")}}).text(), QStringLiteral("Solo."));
        QCOMPARE(HelpTopic().text(), QString());
    }

    void unknownTopicIsEmpty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("no such topic") << "inesistente";
        // Names are matched with their exact case: "Avvio" does not find the "avvio" topic.
        QTest::newRow("wrong case") << "Avvio";
    }
    void unknownTopicIsEmpty()
    {
        QFETCH(QString, name);
        const HelpTopic topic = helpTopic(name);
        QVERIFY(topic.title.isEmpty());
        QVERIFY(topic.paragraphs.isEmpty());
        QVERIFY(topic.text().isEmpty());
    }

    // Each paragraph of the home text covers its own subject, in the order of the home menu's
    // guide; the buttons it names are the program's own captions.
    void homeTopicNamesTheButtonsInItsParagraphs_data()
    {
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("words");
        // Paragraph numbers count from 1, as a reader would count them; the test subtracts one
        // before looking the paragraph up.
        QTest::newRow("new and save") << 4 << "Nuovo|Salva";
        QTest::newRow("duplicate") << 7 << "Duplica";
        // The quotation marks are part of the searched text, so these captions must appear in
        // quotes in the paragraph.
        QTest::newRow("awaiting confirmation") << 10 << "\"Da confermare\"|\"Appuntamento da confermare\"";
        QTest::newRow("not fulfilled") << 11 << "\"Non assolti\"|Trova|\"Impegno assolto\"";
        QTest::newRow("expired") << 12 << "\"Scaduti\"";
        QTest::newRow("export") << 13 << "\"Esporta archivio\"";
        QTest::newRow("re-contact") << 17 << "\"Da ricontattare\"";
        QTest::newRow("contact duplicate") << 18 << "Duplica";
        QTest::newRow("attachments") << 20 << "\"Allega file\"|Apri";
        QTest::newRow("summary") << 30 << "\"Visualizza riepilogo\"";
        QTest::newRow("network") << 34 << "rete locale";
        QTest::newRow("default password") << 35 << "benvenutoutile";
        QTest::newRow("usb stick") << 36 << "USB";
    }
    void homeTopicNamesTheButtonsInItsParagraphs()
    {
        QFETCH(int, paragraph);
        QFETCH(QString, words);
        // QList::value() gives an empty string for an index past the end, so a topic that has lost
        // paragraphs fails the check on the next line instead of reading out of range.
        const QString text = helpTopic(QStringLiteral("avvio")).paragraphs.value(paragraph - 1);
        // Every word between the bars must appear in the paragraph; the failure message shows the
        // missing word together with the whole paragraph.
        for (const QString &word : words.split(QLatin1Char('|')))
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing from: ") + text));
    }

    // The manual is made from this list: every topic file is in it once, home menu first.
    void topicNamesCoverEveryTopicFileOnce()
    {
        const QStringList names = helpTopicNames();
        QCOMPARE(names.mid(0, 2), (QStringList{QStringLiteral("avvio"), QStringLiteral("termario")}));
        // Building a set drops repeated names, so equal sizes mean that no name is listed twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // The topic files are read from the Qt resource folder :/help/, and entryList returns only
        // the file names, for example "avvio.txt".
        const QStringList files = QDir(QStringLiteral(":/help/")).entryList({QStringLiteral("*.txt")});
        // Equal counts, no repeats and a file for each name together mean that names and files
        // match one to one.
        QCOMPARE(names.size(), files.size());
        for (const QString &name : names) {
            QVERIFY2(files.contains(name + QStringLiteral(".txt")), qPrintable(name));
            const HelpTopic topic = helpTopic(name);
            // Each listed name must also load a topic with a title and at least one paragraph.
            QVERIFY2(!topic.title.isEmpty() && !topic.paragraphs.isEmpty(), qPrintable(name));
        }
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file and not in a
// header.
QTEST_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
