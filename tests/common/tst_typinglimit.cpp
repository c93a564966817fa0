// Typing limits: what the user types or pastes stops at the limit; the program's text does not.
#include "common/TypingLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

class TestTypingLimit : public QObject {
    Q_OBJECT
private slots:
    // With a limit of 6, a paste keeps only as many of its characters as still fit at the cursor:
    // pasting "XYZWV" into "abc" after the first letter inserts "XYZ" and gives "aXYZbc".
    void userEditsStopAtTheLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("fits") << "abc" << 3 << "de" << "abcde";
        QTest::newRow("cut at the end") << "abc" << 3 << "defgh" << "abcdef";
        QTest::newRow("cut in the middle") << "abc" << 1 << "XYZWV" << "aXYZbc";
        QTest::newRow("repeated letters") << "aaa" << 1 << "aaaaa" << "aaaaaa";
        QTest::newRow("already full") << "abcdef" << 2 << "X" << "abcdef";
        // The program's ten-character text is already past the limit, so the paste adds nothing
        // and the text stays as the program set it.
        QTest::newRow("longer text set by the program") << "abcdefghij" << 10 << "X" << "abcdefghij";
    }
    void userEditsStopAtTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit edit;
        limitTyping(&edit, 6);
        edit.setText(before);
        QCOMPARE(edit.text(), before);  // never cut when the program sets it
        edit.setCursorPosition(cursor);
        // The paste goes through the system clipboard, which needs the application object that
        // QTEST_MAIN creates.
        QApplication::clipboard()->setText(pasted);
        edit.paste();
        QCOMPARE(edit.text(), after);
    }

    // Typing "12345" at limit 3 keeps "123"; the backspace frees one place, so of "xy" only "x"
    // goes in, giving "12x".
    void typingAfterACorrectionIsStillLimited()
    {
        QLineEdit edit;
        limitTyping(&edit, 3);
        QTest::keyClicks(&edit, QStringLiteral("12345"));
        QCOMPARE(edit.text(), QStringLiteral("123"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QStringLiteral("xy"));
        QCOMPARE(edit.text(), QStringLiteral("12x"));
    }
};

QTEST_MAIN(TestTypingLimit)
#include "tst_typinglimit.moc"
