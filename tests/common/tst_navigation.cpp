// What the four arrows of both editors do, from the record number on screen and the number of
// records in the file.
#include "common/Navigation.h"

#include <QtTest>

using Navigation::Arrow;
using Navigation::Outcome;

Q_DECLARE_METATYPE(Arrow)
Q_DECLARE_METATYPE(Outcome)

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void decide_data()
    {
        QTest::addColumn<Arrow>("arrow");
        QTest::addColumn<QString>("position");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<qint64>("record");
        QTest::addColumn<bool>("clearPosition");

        const auto row = [](const char *name, Arrow arrow, const char *position, qint64 count,
                            Outcome outcome, qint64 record = 0, bool clear = false) {
            QTest::newRow(name) << arrow << QString::fromLatin1(position) << count << outcome << record << clear;
        };
        row("first, empty file", Arrow::First, "2", 0, Outcome::EmptyArchive);
        row("first", Arrow::First, "2", 3, Outcome::Show, 1);
        row("last, empty file", Arrow::Last, "", 0, Outcome::EmptyArchive);
        row("last", Arrow::Last, "1", 3, Outcome::Show, 3);
        // Next on an empty file also empties the record number.
        row("next, empty file", Arrow::Next, "4", 0, Outcome::EmptyArchive, 0, true);
        row("next from a new record", Arrow::Next, "", 3, Outcome::Show, 1);
        row("next", Arrow::Next, " 2 ", 3, Outcome::Show, 3);
        row("next on the last record", Arrow::Next, "3", 3, Outcome::StayPut);
        row("next past a shrunk file", Arrow::Next, "5", 3, Outcome::StayPut);
        // Previous on record 1 is silent even on an empty file; the empty file is reported
        // only after that test.
        row("previous on record 1", Arrow::Previous, "1", 0, Outcome::StayPut);
        row("previous from a new record, empty file", Arrow::Previous, "", 0, Outcome::EmptyArchive);
        row("previous from a new record", Arrow::Previous, "", 3, Outcome::Show, 1);
        row("previous", Arrow::Previous, "3", 3, Outcome::Show, 2);
        row("previous from 2", Arrow::Previous, "2", 3, Outcome::Show, 1);
    }

    void decide()
    {
        QFETCH(Arrow, arrow);
        QFETCH(QString, position);
        QFETCH(qint64, count);
        QFETCH(Outcome, outcome);
        QFETCH(qint64, record);
        QFETCH(bool, clearPosition);
        const Navigation::Step step = Navigation::decide(arrow, position, count);
        QCOMPARE(step.outcome, outcome);
        if (outcome == Outcome::Show)
            QCOMPARE(step.record, record);
        QCOMPARE(step.clearPosition, clearPosition);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
