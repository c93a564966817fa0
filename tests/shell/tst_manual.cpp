// The PDF manual "Guida.pdf" that the build writes into the data folder, read back as text.
#include "shell/HelpTopics.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Tests live in <build>/tests, the program and its data files in <build>/bin.
QString manualPath()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Guida.pdf")).absolutePath();
}

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lines of a page are joined by blanks, so that a paragraph reads as one text.
QString singleSpaced(const QString &text)
{
    return text.simplified();
}

// The text pages without their running head and page number, so that a paragraph that goes on
// to the next page reads as one text.
QString textPagesWithoutRunningHeads(const QString &text)
{
    static const QRegularExpression pageNumber(QStringLiteral("^\\d+$"));
    const QStringList pages = text.split(QLatin1Char('\f'));
    QStringList kept;
    for (const QString &page : pages.mid(1)) {
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (trimmed != QLatin1String("Termario Pro 3.0")
                && trimmed != QLatin1String("Guida all'utilizzo del software") && !pageNumber.match(trimmed).hasMatch())
                kept.append(line);
        }
    }
    return singleSpaced(kept.join(QLatin1Char('\n')));
}

}  // namespace

class TestManual : public QObject {
    Q_OBJECT
private:
    QString m_text;   // the whole manual
    QString m_pages;  // the pages after the cover, without running heads
    QString m_info;

private slots:
    void initTestCase()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QVERIFY2(QFile::exists(manualPath()), qPrintable(manualPath() + QStringLiteral(" is missing")));
        const QString text = run(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), manualPath(),
                                             QStringLiteral("-")});
        m_text = singleSpaced(text);
        m_pages = textPagesWithoutRunningHeads(text);
        QVERIFY2(!m_text.isEmpty(), "pdftotext could not read the manual");
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (!pdfinfo.isEmpty())
            m_info = run(pdfinfo, {manualPath()});
    }

    void coverNamesTheProductAndTheGuide()
    {
        QVERIFY(m_text.startsWith(QStringLiteral("Termario Pro 3.0 Guida all'utilizzo del software")));
    }

    void everyTopicIsInTheContentsAndHasItsChapter()
    {
        const QStringList names = helpTopicNames();
        QVERIFY(!names.isEmpty());
        for (const QString &name : names) {
            const HelpTopic topic = helpTopic(name);
            // Once in the contents list, once as the chapter heading.
            QVERIFY2(m_pages.count(topic.title) >= 2, qPrintable(topic.title));
            for (const QString &paragraph : topic.paragraphs)
                QVERIFY2(m_pages.contains(singleSpaced(paragraph)), qPrintable(name + QStringLiteral(": ") + paragraph));
        }
    }

    void pagesAreA4()
    {
        if (m_info.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QVERIFY2(m_info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))), qPrintable(m_info));
    }
};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
