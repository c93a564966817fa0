// The order of the lines of the list windows and the find-next walk over them.
#include "common/ListOrder.h"
#include "common/Text.h"

#include <QtTest>

// Checks the list order from both sides: less on pairs and on a long random list, sort against a
// stable sort with less, and findNext with the search text it keeps between clicks.
class TestListOrder : public QObject {
    Q_OBJECT
private slots:
    // Each row is a pair whose first line must come first; the test asks less both ways, so a row
    // also fails if the two lines compare as equivalent.
    void orderOfTwoLines_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("capital before small in a later letter") << "Alfa" << "beta";
        QTest::newRow("small before capital in a later letter") << "alfa" << "Beta";
        // Folded to "Z" (90), which comes before "_" (95); unfolded "z" (122) would not.
        QTest::newRow("small z before underscore") << "zeta" << "_alfa";
        QTest::newRow("capital letters before small ones are not folded away") << "Z" << "_";
        QTest::newRow("shorter first on a common part") << "Rossi" << "rossi mario";
        // A line that is the start of another comes first, down to the empty line before a single
        // blank.
        QTest::newRow("empty first") << "" << " ";
        // Past A-Z characters go by their code: È is 200, above Z at 90.
        QTest::newRow("accented capital after Z") << "Zeta" << "\u00c8ra";
        QTest::newRow("accented capital before accented small") << "\u00c8ra" << "\u00e8ra";
        QTest::newRow("accented by code") << "citt\u00e0" << "citt\u00e1";
        QTest::newRow("digit before letter") << "9" << "a";
        QTest::newRow("blank before everything printable") << "Rossi  Data" << "Rossi! Data";
        // The case differences in "ALFA"/"alfa" settle nothing; the first folded difference
        // decides, B (66) before G (71).
        QTest::newRow("case differs before the deciding letter") << "ALFAbeto" << "alfaGamma";
        // Everything up to "01/" is equal once folded; then '0' (48) comes before '1' (49).
        QTest::newRow("long common part, case differences on the way")
            << "Rata mutuo casa    Data: 01/02" << "rata MUTUO casa    data: 01/1";
    }
    void orderOfTwoLines()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(ListOrder::less(first, second));
        QVERIFY(!ListOrder::less(second, first));
    }

    // Neither line is before the other, so a stable sort keeps such lines in the order they came.
    void linesEqualButForCaseAreNeitherBefore()
    {
        QVERIFY(!ListOrder::less(QStringLiteral("alfa"), QStringLiteral("ALFA")));
        QVERIFY(!ListOrder::less(QStringLiteral("ALFA"), QStringLiteral("alfa")));
    }

    // "_x" comes after "zeta" because z folds to Z (90), below '_' (95); "è" (232) comes after
    // every other line.
    void sortOrdersTheWholeList()
    {
        QStringList lines{"beta", "_x", "Alfa", "zeta", "\u00e8", "alfa b", "ALFA", "", "E"};
        ListOrder::sort(lines);
        // "ALFA" and "Alfa" are equal in this order and keep the order they came in.
        const QStringList expected{"", "Alfa", "ALFA", "alfa b", "beta", "E", "zeta", "_x", "\u00e8"};
        QCOMPARE(lines, expected);
    }

    // The sort of a long list against the order of two lines, on lines drawn from characters
    // that sit apart in the order: letters of both cases, signs, accented letters and those of
    // the code page above U+00FF. Once more with a character outside the code page.
    void sortAgreesWithTheOrderOfTwoLines_data()
    {
        QTest::addColumn<QString>("alphabet");
        const QString codePage = QStringLiteral("aAzZ_ 9:èÈÿ€Šš–");
        QTest::newRow("code page") << codePage;
        QTest::newRow("outside the code page") << codePage + QStringLiteral("Ω");
    }
    void sortAgreesWithTheOrderOfTwoLines()
    {
        QFETCH(QString, alphabet);
        // The fixed seed draws the same 2000 lines on each run, so a failure can be repeated;
        // lengths of 0 to 4 give empty lines and many repeats.
        QRandomGenerator random(17);
        QStringList lines;
        for (int i = 0; i < 2000; ++i) {
            QString line;
            for (int length = int(random.bounded(5)); length > 0; --length)
                line += alphabet.at(random.bounded(int(alphabet.size())));
            lines.append(line);
        }
        QStringList sorted = lines;
        ListOrder::sort(sorted);
        QStringList expected = lines;
        // Lines that differ only in case are equivalent under less, so the two lists match only if
        // ListOrder::sort keeps their order as std::stable_sort does.
        std::stable_sort(expected.begin(), expected.end(), ListOrder::less);
        QCOMPARE(sorted, expected);
    }

    void findNext_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lastSearch");
        QTest::addColumn<int>("expected");

        const QStringList rossi{"Rossi Mario", "Bianchi Anna", "Rossi Luca", "Verdi Ugo"};
        QTest::newRow("new text starts at the first line") << rossi << 2 << "rossi" << "" << 0;
        QTest::newRow("new text, nothing selected") << rossi << -1 << "ROSSI" << "bianchi" << 0;
        QTest::newRow("new text found further down") << rossi << 3 << "anna" << "" << 1;
        QTest::newRow("same text continues after the selection") << rossi << 0 << "rossi" << "rossi" << 2;
        QTest::newRow("same text in other letter case continues") << rossi << 0 << "RoSSi" << "rossi" << 2;
        QTest::newRow("same text wraps around") << rossi << 2 << "rossi" << "rossi" << 0;
        QTest::newRow("same text, only the selected line matches")
            << rossi << 1 << "Bianchi" << "bianchi" << 1;
        QTest::newRow("new text matching only the first line")
            << rossi << 3 << "mario" << "rossi" << 0;
        QTest::newRow("no match leaves the selection") << rossi << 1 << "neri" << "" << 1;
        QTest::newRow("no match, nothing selected selects the first line")
            << rossi << -1 << "neri" << "" << 0;
        QTest::newRow("empty text, nothing selected") << rossi << -1 << "" << "" << 0;
        QTest::newRow("empty text leaves the selection") << rossi << 2 << "" << "rossi" << 2;
        QTest::newRow("text typed with blanks is not trimmed") << rossi << 0 << " ugo" << "" << 3;
        QTest::newRow("text longer than every line") << rossi << 1 << "rossi mario rossi" << "" << 1;
        QTest::newRow("match at the very end of a line") << rossi << 0 << "ugo" << "" << 3;

        const QStringList accented{"Perch\u00e8 no", "PERCH\u00c8 SI"};
        QTest::newRow("accented capital does not match the accented small letter")
            << QStringList{accented.first(), "Altro"} << 1 << "PERCH\u00c8" << "" << 1;
        QTest::newRow("accented capital matches itself") << accented << 0 << "perch\u00c8" << "" << 1;
        QTest::newRow("only A-Z are folded in the line")
            << QStringList{"\u00c8RA", "era"} << 0 << "era" << "" << 1;
    }
    void findNext()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(QString, lastSearch);
        QFETCH(int, expected);
        QCOMPARE(ListOrder::findNext(lines, selected, typed, lastSearch), expected);
        // lastSearch takes the folded text even when nothing matches or the text is empty.
        QCOMPARE(lastSearch, Text::LowerAZ(typed));
    }

    // Clicks in a row on "Trova", each starting from where the one before left the selection.
    void clicksWalkTheMatchesInTurn()
    {
        const QStringList lines{"Alfa Rossi", "Beta", "Gamma rossi", "Delta"};
        QString lastSearch;
        int selected = -1;
        QList<int> walk;
        for (const char *typed : {"rossi", "ROSSI", "rossi", "Delta", "delta", "alfa"}) {
            selected = ListOrder::findNext(lines, selected, QString::fromLatin1(typed), lastSearch);
            walk << selected;
        }
        QCOMPARE(walk, (QList<int>{0, 2, 0, 3, 3, 0}));
        QCOMPARE(lastSearch, QStringLiteral("alfa"));
    }
};

// Runs without an application object, since these cases work only on strings.
QTEST_APPLESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
