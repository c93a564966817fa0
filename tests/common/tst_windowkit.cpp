// Entry boxes built with WindowKit: digits-only boxes hold whichever way text gets in, pick-only
// drop-downs work from the keyboard without taking any typing, and a program's long text shows
// its start. Buttons are pressed by Return only while they have the focus, and a fixed window
// keeps its dialog type and asks for a title bar without buttons.
#include "common/TypingLimit.h"
#include "common/WindowKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The ways text reaches a box other than by its keys.
enum class Way { Paste, MiddleClick, Insert, Drop };

// Puts `text` into `edit` at its end, the way a user would.
void putIn(QLineEdit *edit, Way way, const QString &text)
{
    edit->end(false);
    const QPoint end(edit->width() - 2, edit->height() / 2);
    switch (way) {
    case Way::Paste:  // the context menu's Paste
        QGuiApplication::clipboard()->setText(text);
        edit->paste();
        break;
    case Way::MiddleClick:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
        break;
    case Way::Insert:  // what an input method or an accessibility tool does
        edit->insert(text);
        break;
    case Way::Drop: {  // dragged in from another program
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        break;
    }
    }
}

xcb_connection_t *x11Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomNamed(const char *name)
{
    const auto cookie = xcb_intern_atom(x11Connection(), 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(x11Connection(), cookie, nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The 32-bit values of the property `name` that a shown window carries on the X server.
QList<quint32> propertyOf(QWidget *window, const char *name)
{
    const auto cookie = xcb_get_property(x11Connection(), 0, xcb_window_t(window->winId()), atomNamed(name),
                                         XCB_GET_PROPERTY_TYPE_ANY, 0, 16);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(x11Connection(), cookie, nullptr);
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply));
    const QList<quint32> list(values, values + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    return list;
}

// The window types a shown window carries, by name.
QStringList windowTypesOf(QWidget *window)
{
    QStringList names;
    for (const quint32 type : propertyOf(window, "_NET_WM_WINDOW_TYPE")) {
        const auto cookie = xcb_get_atom_name(x11Connection(), type);
        xcb_get_atom_name_reply_t *name = xcb_get_atom_name_reply(x11Connection(), cookie, nullptr);
        names.append(QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name)));
        std::free(name);
    }
    return names;
}

const char *nameOf(Way way)
{
    switch (way) {
    case Way::Paste: return "paste";
    case Way::MiddleClick: return "middle click";
    case Way::Insert: return "insert";
    case Way::Drop: return "drop";
    }
    return "";
}

}  // namespace

Q_DECLARE_METATYPE(Way)

// A shown window with a pick-only list of "a", "b" and "c", and another box to move to.
struct ComboWindow : QWidget {
    ComboWindow()
        : box(WindowKit::makePickOnlyCombo(this, QStringLiteral("cmbLettera"), {"a", "b", "c"},
                                           QRect(10, 10, 120, 28))),
          other(new QLineEdit(this))
    {
        other->move(10, 60);
        show();
    }
    QComboBox *box;
    QLineEdit *other;
};

class TestWindowKit : public QObject {
    Q_OBJECT

    // An amount-like box: digits and the comma, at most 6 characters, holding "12".
    static std::unique_ptr<QLineEdit> amountBox()
    {
        auto edit = std::make_unique<QLineEdit>();
        edit->resize(200, 30);
        limitTyping(edit.get(), 6);
        WindowKit::allowDigitsOnly(edit.get(), QStringLiteral(","));
        edit->setText(QStringLiteral("12"));
        edit->show();
        return edit;
    }

private slots:
    void otherTextIsRefusedWhole_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        const struct {
            const char *name, *text, *after;
        } cases[] = {
            {"digits", "34", "1234"},
            {"extra character", ",5", "12,5"},
            {"a path", "../Z", "12"},
            {"a sign", "-0,4004", "12"},
            {"digits round a blank", "3 4", "12"},
            {"digits, cut at the limit", "34567", "123456"},
            {"too long and not digits", "34567x", "12"},
        };
        for (Way way : {Way::Paste, Way::MiddleClick, Way::Insert, Way::Drop}) {
            for (const auto &c : cases)
                QTest::addRow("%s, %s", nameOf(way), c.name) << way << QString::fromLatin1(c.text)
                                                            << QString::fromLatin1(c.after);
        }
    }
    void otherTextIsRefusedWhole()
    {
        QFETCH(Way, way);
        QFETCH(QString, text);
        QFETCH(QString, after);
        if (way == Way::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection clipboard");
        const auto edit = amountBox();
        putIn(edit.get(), way, text);
        QCOMPARE(edit->text(), after);

        // The box goes on taking typing under its rules.
        edit->end(false);
        QTest::keyClicks(edit.get(), QStringLiteral("9x9"));
        QCOMPARE(edit->text(), (after + QStringLiteral("99")).left(6));
    }

    // Ctrl+V is a key like any other: discarded, so nothing is pasted by it.
    void ctrlVPastesNothing()
    {
        const auto edit = amountBox();
        for (const QString &text : {QStringLiteral("34"), QStringLiteral("ab")}) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), QStringLiteral("12"));
        }
    }

    // A text that the program put there (a record written elsewhere) is neither refused nor
    // cut, and it does not open the box to other characters: only what an edit brings in is
    // judged.
    void theProgramsTextStaysAndOnlyEditsAreJudged()
    {
        const auto edit = amountBox();
        edit->setText(QStringLiteral("1a-2"));
        putIn(edit.get(), Way::Paste, QStringLiteral("b"));
        QCOMPARE(edit->text(), QStringLiteral("1a-2"));
        putIn(edit.get(), Way::Paste, QStringLiteral("3"));
        QCOMPARE(edit->text(), QStringLiteral("1a-23"));

        edit->setCursorPosition(2);
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("1-23"));
        edit->setSelection(1, 1);
        edit->insert(QStringLiteral("a"));
        QCOMPARE(edit->text(), QStringLiteral("1-23"));
        edit->setSelection(1, 1);
        edit->insert(QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("1523"));
    }

    void pickOnlyComboKeys_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        const int none = Qt::NoModifier;
        QTest::newRow("down") << "b" << int(Qt::Key_Down) << none << "c";
        QTest::newRow("down on the last item") << "d" << int(Qt::Key_Down) << none << "d";
        QTest::newRow("up") << "c" << int(Qt::Key_Up) << none << "b";
        QTest::newRow("up on the first item") << "a" << int(Qt::Key_Up) << none << "a";
        QTest::newRow("home") << "c" << int(Qt::Key_Home) << none << "a";
        QTest::newRow("end") << "b" << int(Qt::Key_End) << none << "d";
        QTest::newRow("down from an empty box") << "" << int(Qt::Key_Down) << none << "a";
        QTest::newRow("up from a text that is no item") << "zz" << int(Qt::Key_Up) << none << "a";
        QTest::newRow("end from a text that is no item") << "zz" << int(Qt::Key_End) << none << "d";
        QTest::newRow("down from an item in another case") << "B" << int(Qt::Key_Down) << none << "a";
        QTest::newRow("down from an item between blanks") << " b " << int(Qt::Key_Down) << none << "c";
        QTest::newRow("a letter") << "b" << int(Qt::Key_C) << none << "b";
        QTest::newRow("a digit") << "b" << int(Qt::Key_1) << none << "b";
        QTest::newRow("backspace") << "b" << int(Qt::Key_Backspace) << none << "b";
        QTest::newRow("delete") << "b" << int(Qt::Key_Delete) << none << "b";
        QTest::newRow("page down") << "b" << int(Qt::Key_PageDown) << none << "b";
        QTest::newRow("alt+up") << "b" << int(Qt::Key_Up) << int(Qt::AltModifier) << "b";
        QTest::newRow("ctrl+v") << "b" << int(Qt::Key_V) << int(Qt::ControlModifier) << "b";
    }
    void pickOnlyComboKeys()
    {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QWidget window;
        QComboBox *box = WindowKit::makePickOnlyCombo(&window, QStringLiteral("cmbLettera"),
                                                      {"a", "b", "c", "d"}, QRect(10, 10, 120, 28));
        QCOMPARE(box->objectName(), QStringLiteral("cmbLettera"));
        window.show();
        box->setEditText(before);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->currentText(), after);
        QVERIFY(!box->view()->isVisible());
    }

    void pickOnlyComboOpensItsListFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("alt+down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
    }
    void pickOnlyComboOpensItsListFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ComboWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox *box = window.box;
        box->setFocus();
        box->setEditText(QStringLiteral("a"));
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(box->view()->isVisible());

        // Moving in the open list and Return pick the item; the box keeps the focus.
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), QStringLiteral("b"));
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // Leaving the box clears a text that is none of its items; opening its list does not.
    void pickOnlyComboClearsAnUnknownTextWhenLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("an item") << "b" << "b";
        QTest::newRow("an item between blanks") << " b " << " b ";
        QTest::newRow("another case") << "B" << "";
        QTest::newRow("no item") << "zz" << "";
    }
    void pickOnlyComboClearsAnUnknownTextWhenLeft()
    {
        QFETCH(QString, text);
        QFETCH(QString, afterLeaving);
        ComboWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox *box = window.box;
        QLineEdit *other = window.other;
        box->setFocus();
        box->setEditText(text);
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->currentText(), text);
        box->hidePopup();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        other->setFocus();
        QCOMPARE(box->currentText(), afterLeaving);
    }

    // A drop-down edit starts empty, and what is typed in it stays as typed: it is never completed
    // to an item, and the edit still holds the typed text once the box is left.
    void dropDownEditKeepsWhatIsTyped()
    {
        ComboWindow window;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox *box = WindowKit::makeDropDownEdit(&window, QStringLiteral("cmbProvincia"), {"MI", "MN", "MO"},
                                                     QRect(10, 90, 120, 28));
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(box->count(), 3);
        box->show();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("M"));
        QCOMPARE(box->currentText(), QStringLiteral("M"));
        QCOMPARE(box->lineEdit()->selectedText(), QString());
        window.other->setFocus();
        QCOMPARE(box->currentText(), QStringLiteral("M"));
        QCOMPARE(box->currentIndex(), -1);
    }

    // A box's focus frame is its sibling, stacked under it, so their panel destroys the frame
    // first; the box, destroyed with the focus, loses it after its frame has gone. A box destroyed
    // on its own takes its frame along.
    void focusFrameLivesAsLongAsItsBox()
    {
        QWidget window;
        auto *panel = new QWidget(&window);
        auto *box = new QLineEdit(panel);
        auto *other = new QLineEdit(panel);
        const QPointer<QFrame> frame = WindowKit::addFocusFrame(box, QStringLiteral("effBox"));
        const QPointer<QFrame> otherFrame = WindowKit::addFocusFrame(other, QStringLiteral("effOther"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        other->setFocus();
        QVERIFY(otherFrame->isVisible());
        delete other;
        QVERIFY(!otherFrame);

        box->setFocus();
        QVERIFY(frame->isVisible());
        delete panel;  // a frame touched after it has gone stops the sanitizer run here
        QVERIFY(!frame);
    }

    // In a dialog, Return in an edit box presses no button; Return on a button that has the
    // focus presses that one.
    void returnPressesOnlyTheFocusedButton()
    {
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        QStringList pressed;
        for (const QString name : {QStringLiteral("btnPrimo"), QStringLiteral("btnSecondo")}) {
            QPushButton *button = WindowKit::makeTextButton(&dialog, name, name, QRect(10, 40, 80, 30));
            connect(button, &QPushButton::clicked, [&pressed, name] { pressed.append(name); });
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pressed, QStringList());
        QVERIFY(dialog.isVisible());

        auto *second = dialog.findChild<QPushButton *>(QStringLiteral("btnSecondo"));
        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(pressed, QStringList({"btnSecondo"}));
    }

    // A fixed window keeps the dialog type Qt gives it: typed as anything else (a tool bar, say)
    // it loses its title bar, the focus or its taskbar entry under some window managers. Its Motif
    // hints ask for neither minimise nor maximise nor close. Runs on X11.
    void fixedWindowsKeepTheirTypeAndAskForNoButtons()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window types and the Motif hints are an X11 matter");
        QWidget fixed;
        WindowKit::setupFixedWindow(&fixed, QStringLiteral(" Prova"), QSize(300, 200));
        fixed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixed));
        // Qt names the plain type after the dialog, for window managers that know no dialogs.
        QCOMPARE(windowTypesOf(&fixed), QStringList({"_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_NORMAL"}));

        // flags, functions, decorations, input mode, status
        enum : quint32 { HasFunctions = 1, Minimise = 8, Maximise = 16, Close = 32 };
        const QList<quint32> hints = propertyOf(&fixed, "_MOTIF_WM_HINTS");
        QCOMPARE(hints.size(), 5);
        QVERIFY(hints[0] & HasFunctions);
        QCOMPARE(hints[1] & (Minimise | Maximise | Close), 0u);
    }

    void aProgramsLongTextShowsItsStart()
    {
        QLineEdit edit;
        edit.resize(80, 30);
        WindowKit::setTextFromStart(&edit, QString(200, u'x'));
        QCOMPARE(edit.text(), QString(200, u'x'));
        QCOMPARE(edit.cursorPosition(), 0);
    }
};

QTEST_MAIN(TestWindowKit)
#include "tst_windowkit.moc"
