// The rule of the searches and the cost-summary filters, on the bytes of stored fields: which
// criteria count, and when a criterion occurs in a field.
#include "common/CriteriaMatch.h"
#include "common/FixedRecord.h"

#include <QtTest>

class TestCriteriaMatch : public QObject {
    Q_OBJECT
private slots:
    void accepts_data()
    {
        // Each field is its length byte and its capacity bytes, as in a record; field i is
        // matched against criterion i.
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<QByteArrayList>("fields");
        QTest::addColumn<int>("inUse");
        QTest::addColumn<bool>("accepted");
        const QByteArray rossi("\x0BRossi Mario....");
        const QByteArray empty(16, '\0');
        QTest::newRow("no criterion") << QStringList{"", ""} << QByteArrayList{rossi, empty} << 0 << true;
        QTest::newRow("letters a-z in any case") << QStringList{"rOSSI m"} << QByteArrayList{rossi} << 1 << true;
        QTest::newRow("accented capital is another letter")
            << QStringList{"caffÈ"} << QByteArrayList{QByteArray("\x05" "Caff\xE8")} << 1 << false;
        QTest::newRow("accented letter as stored")
            << QStringList{"caffè"} << QByteArrayList{QByteArray("\x05" "Caff\xE8")} << 1 << true;
        QTest::newRow("euro sign as stored") << QStringList{"€ 5"} << QByteArrayList{QByteArray("\x03\x80 5")} << 1
                                             << true;
        // Stored as '?', which the criterion must not find.
        QTest::newRow("character outside the code page")
            << QStringList{"Ωmega"} << QByteArrayList{QByteArray("\x05?mega")} << 1 << false;
        // Files written elsewhere may store blanks around a word.
        QTest::newRow("blank after the word, stored")
            << QStringList{"rossi "} << QByteArrayList{QByteArray("\x06Rossi ")} << 1 << true;
        QTest::newRow("blank before the word, stored")
            << QStringList{" rossi"} << QByteArrayList{QByteArray("\x06 Rossi")} << 1 << true;
        QTest::newRow("blank after the word, field ends with it")
            << QStringList{"Rossi "} << QByteArrayList{QByteArray("\x05Rossi ")} << 1 << false;
        QTest::newRow("bytes after the stored length are not text")
            << QStringList{"cd"} << QByteArrayList{QByteArray("\x02xycdef")} << 1 << false;
        QTest::newRow("length above the capacity") << QStringList{"ef"} << QByteArrayList{QByteArray("\x09xycdef")}
                                                   << 1 << true;
        QTest::newRow("two criteria, both occur")
            << QStringList{"rossi", "torino"} << QByteArrayList{rossi, QByteArray("\x06Torino")} << 2 << true;
        QTest::newRow("two criteria, one occurs")
            << QStringList{"rossi", "milano"} << QByteArrayList{rossi, QByteArray("\x06Torino")} << 2 << false;
        // Blanks only count as an empty criterion: they neither count nor stand in for another.
        QTest::newRow("blanks only do not stand in for a criterion")
            << QStringList{"verdi", "  "} << QByteArrayList{rossi, QByteArray("\x06" "a  b c")} << 1 << false;
        QTest::newRow("blanks only need no blank in their field")
            << QStringList{"rossi", " \t"} << QByteArrayList{rossi, empty} << 1 << true;
        QTest::newRow("nothing but blanks") << QStringList{" ", "   "} << QByteArrayList{rossi, empty} << 0 << true;
    }
    void accepts()
    {
        QFETCH(QStringList, criteria);
        QFETCH(QByteArrayList, fields);
        QFETCH(int, inUse);
        QFETCH(bool, accepted);
        const CriteriaMatch match(criteria);
        QCOMPARE(match.inUse(), inUse);
        QCOMPARE(match.accepts([&fields](int i) {
                     const QByteArray &field = fields.at(i);
                     return FixedField::stored(field.constData(), 0, int(field.size()) - 1);
                 }),
                 accepted);
    }
};

QTEST_GUILESS_MAIN(TestCriteriaMatch)
#include "tst_criteriamatch.moc"
