// The deadline editor's rules without a window: month names, the composed date and time, and
// the checks that end with the composed date.
#include "deadlines/ScadenzaRules.h"

#include <QtTest>

using namespace ScadenzaRules;

class TestScadenzaRules : public QObject {
    Q_OBJECT
private slots:
    // monthNumber maps an Italian month name to 1-12 in any case of the ASCII letters and returns
    // 0 for any other text.
    void monthNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("first") << "Gennaio" << 1;
        QTest::newRow("last") << "Dicembre" << 12;
        QTest::newRow("lower case") << "aprile" << 4;
        QTest::newRow("upper case") << "SETTEMBRE" << 9;
        // Only a-z/A-Z change case: an accented capital is another text.
        QTest::newRow("accented letter") << "Aprìle" << 0;
        // A blank inside the name is not removed, so the name does not match.
        QTest::newRow("blank inside") << "Apri le" << 0;
        QTest::newRow("English") << "April" << 0;
        // An empty name gives 0, the same as an unknown one.
        QTest::newRow("empty") << "" << 0;
    }
    void monthNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(monthNumber(name), number);
    }

    // The checks that follow the required boxes: the month must be a month, then the composed
    // date must exist in the archive's year.
    void dateChecks_data()
    {
        QTest::addColumn<QString>("giorno");
        QTest::addColumn<QString>("mese");
        QTest::addColumn<QString>("anno");
        QTest::addColumn<QString>("data");  // composed date, empty when not composed
        QTest::addColumn<int>("kind");      // -1 when the record may be saved
        // 31 April is still composed as "31/04/2026" and then refused as a Notice, with focus on
        // the day box.
        QTest::newRow("31 April") << "31" << "Aprile" << "2026" << "31/04/2026" << int(MsgKind::Notice);
        QTest::newRow("29 February, common year") << "29" << "Febbraio" << "2023" << "29/02/2023"
                                                  << int(MsgKind::Notice);
        // 2024 is a leap year, so 29 February passes.
        QTest::newRow("29 February, leap year") << "29" << "Febbraio" << "2024" << "29/02/2024" << -1;
        QTest::newRow("30 April") << "30" << "Aprile" << "2026" << "30/04/2026" << -1;
        QTest::newRow("month in capitals") << "01" << "DICEMBRE" << "2026" << "01/12/2026" << -1;
        // Blanks around the day, month and year are trimmed before composing: " 05 " gives "05".
        QTest::newRow("blanks trimmed") << " 05 " << " Maggio " << " 2026 " << "05/05/2026" << -1;
        // An unknown month is a Warning, composes no date and puts focus on the month box.
        QTest::newRow("not a month") << "01" << "Aprìle" << "2026" << "" << int(MsgKind::Warning);
    }
    void dateChecks()
    {
        QFETCH(QString, giorno);
        QFETCH(QString, mese);
        QFETCH(QString, anno);
        QFETCH(QString, data);
        QFETCH(int, kind);
        // The other boxes hold fixed values that pass the required checks, so only the day, month
        // and year decide each row.
        const SaveCheck check = checkSave({giorno, mese, QStringLiteral("09"), QStringLiteral("05"),
                                           QStringLiteral("3"), QStringLiteral("Causale"),
                                           QStringLiteral("Rossi"), anno});
        // The time is composed as hours:minutes ("09:05") in every row, even when the date is then
        // refused.
        QCOMPARE(check.ora.value_or(QString()), QStringLiteral("09:05"));
        QCOMPARE(check.data.value_or(QString()), data);
        // passed() must be true exactly for the rows marked -1.
        QCOMPARE(check.passed(), kind < 0);
        if (kind == int(MsgKind::Notice)) {
            QCOMPARE(check.focus, Box::Giorno);
            QCOMPARE(int(check.kind), kind);
            QCOMPARE(check.message, QStringLiteral("Attenzione: la data ") + data
                                        + QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la "
                                                         "scheda è necessario indicare una data valida."));
        } else if (kind == int(MsgKind::Warning)) {
            QCOMPARE(check.focus, Box::Mese);
            QCOMPARE(check.message, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                                   "Per poter salvare la scheda è necessario indicare una data valida."));
        }
    }

    void requiredBoxesComposeNothing()
    {
        const SaveCheck check = checkSave({QStringLiteral("01"), QStringLiteral("Maggio"), QStringLiteral("09"),
                                           QStringLiteral("05"), QStringLiteral("3"), QStringLiteral("Causale"),
                                           QString(), QStringLiteral("2026")});
        // An empty Pagatore stops the check at that box, before anything is composed, so neither
        // time nor date is set.
        QCOMPARE(check.focus, Box::Pagatore);
        QVERIFY(!check.ora);
        QVERIFY(!check.data);
    }
};

QTEST_MAIN(TestScadenzaRules)
#include "tst_scadenzarules.moc"
