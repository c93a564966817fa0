// The one look of the program: the style file reaches every window, no window's look spills over
// into the message boxes and help windows it opens, links and focus frames keep their colours,
// and pictures are drawn as the resources show them.
#include "support/TestSupport.h"
#include "common/Look.h"
#include "common/Picture.h"
#include "common/WindowKit.h"
#include "deadlines/Confermati.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/LinkLabel.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>
#include <memory>

namespace {

const QColor Orange(0xED, 0x7F, 0x2B);  // the middle of the orange gradient, #F28C3D to #E8731A
const QColor Teal(0x25, 0x97, 0x9A);    // the middle of the teal gradient, #2BA3A3 to #1F8A8A

QWidget *windowOfClass(const QString &className)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (QString::fromLatin1(window->metaObject()->className()) == className)
            return window;
    }
    return nullptr;
}

// What a widget looks like on screen, once shown (a window is styled when it is first shown).
QImage lookOf(QWidget *widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget->window()))
        return {};
    return widget->grab().toImage();
}

// Control `name` of the window of class `windowClass`, once the window is shown and styled;
// nullptr when either is missing.
template <typename Control = QWidget>
Control *styledControl(const QString &windowClass, const QString &name)
{
    QWidget *window = windowOfClass(windowClass);
    Control *control = window ? window->findChild<Control *>(name) : nullptr;
    if (control)
        lookOf(window);
    return control;
}

QImage messageBoxLook(QWidget *owner)
{
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Warning);
    box.setText(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return lookOf(&box);
}

QImage helpLook(QWidget *owner)
{
    TfrmGuida help(owner);
    return lookOf(&help);
}

bool hasPixel(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

bool near(const QColor &a, const QColor &b)
{
    constexpr int tolerance = 24;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class TestLook : public QObject {
    Q_OBJECT

private:
    TempDataFolder m_folder;
    MessageRecorder m_messages;
    QImage m_plainMessageBox;
    QImage m_plainHelp;

private slots:
    void initTestCase()
    {
        createWindows();
        m_plainMessageBox = messageBoxLook(nullptr);
        m_plainHelp = helpLook(nullptr);
        QVERIFY(!m_plainMessageBox.isNull());
        QVERIFY(!m_plainHelp.isNull());
    }

    void cleanupTestCase() { destroyWindows(); }

    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
    }

    void windowsOpenPlainMessageBoxesAndHelp_data()
    {
        QTest::addColumn<QString>("owner");
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const QString name = QString::fromLatin1(window->metaObject()->className());
            if (name.startsWith(QLatin1String("Tfrm")))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    // A message box or the help window opened by any window looks as it does on its own: the
    // opener's style reaches neither their buttons nor their texts and links.
    void windowsOpenPlainMessageBoxesAndHelp()
    {
        QFETCH(QString, owner);
        QWidget *window = windowOfClass(owner);
        QVERIFY(window);
        QVERIFY(messageBoxLook(window) == m_plainMessageBox);
        QVERIFY(helpLook(window) == m_plainHelp);
    }

    void styleReachesEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("login") << QStringLiteral("TfrmPassword") << QStringLiteral("cmdEsci") << Teal;
        QTest::newRow("year prompt") << QStringLiteral("TfrmMenuTermario")
                                     << QStringLiteral("btnApriPreventivi") << Orange;
        QTest::newRow("deadline editor") << QStringLiteral("TfrmTermario") << QStringLiteral("lblAnno") << Orange;
        QTest::newRow("fiscal-code check") << QStringLiteral("TfrmCodFisc") << QStringLiteral("btnControlla")
                                           << Orange;
    }
    void styleReachesEachWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QColor, colour);
        QWidget *widget = styledControl(window, control);
        QVERIFY(widget);
        const QImage look = widget->grab().toImage();
        // Half-way down the control, clear of its centred text: its background.
        const QColor drawn = look.pixelColor(look.width() / 10, look.height() / 2);
        QVERIFY2(near(drawn, colour), qPrintable(drawn.name()));
    }

    // A window reads the rules that name its class or a class it derives from, and no others; a
    // message box has none of its own.
    void aWindowReadsTheRulesOfItsClasses()
    {
        const QList<Look::StyleRule> rules = Look::splitRules(QStringLiteral(
            "/* the login windows { and nothing else } */\n"
            "TfrmPassword, TfrmCambiaPassword > QLabel { color: red; }\n"
            "ListWindow #panContainer QLabel { color: blue; }\n"
            "GridWindow QLabel#panInfo { color: green; }\n"));
        QCOMPARE(rules.size(), 3);
        QCOMPARE(rules[0].windowClasses, QStringList({"TfrmPassword", "TfrmCambiaPassword"}));
        QCOMPARE(rules[1].text, QStringLiteral("ListWindow #panContainer QLabel { color: blue; }"));
        QCOMPARE(Look::rulesFor(rules, &TfrmCambiaPassword::staticMetaObject), rules[0].text + u'\n');
        QCOMPARE(Look::rulesFor(rules, &TfrmConfermati::staticMetaObject), rules[1].text + u'\n');
        QCOMPARE(Look::rulesFor(rules, &QMessageBox::staticMetaObject), QString());
    }

    // The link text is dark blue, and orange while a mouse button is held down on it.
    void helpLinkIsDarkBlueAndOrangeWhenPressed()
    {
        TfrmGuida help(windowOfClass(QStringLiteral("TfrmTermario")));
        lookOf(&help);
        auto *link = help.findChild<LinkLabel *>(QStringLiteral("lnkWeb"));
        QVERIFY(link);
        QVERIFY(hasPixel(link->grab().toImage(), QColor::fromRgba(LinkLabel::NormalColour)));
        QTest::mousePress(link, Qt::LeftButton);
        QVERIFY(hasPixel(link->grab().toImage(), QColor::fromRgba(LinkLabel::PressedColour)));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));  // away: no click
    }

    // A focus frame takes its colours from the style file: in the login, change-password,
    // contact and search windows a yellow rectangle whose border fades from yellow at the top to
    // white at the bottom; in the deadline editor a teal border.
    void focusFramesTakeTheirColoursFromTheStyleFile_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        const QColor yellow(0xFF, 0xFF, 0x00);
        const QColor white(0xFF, 0xFF, 0xFF);
        const QColor teal(0x1F, 0x8A, 0x8A);
        QTest::newRow("login") << "TfrmPassword" << "txtPassword" << yellow << white;
        QTest::newRow("change password") << "TfrmCambiaPassword" << "txtConferma" << yellow << white;
        QTest::newRow("contact editor") << "TfrmClienti" << "txtOccupazione" << yellow << white;
        QTest::newRow("contact search") << "TfrmTrovaClienti" << "txtNote" << yellow << white;
        QTest::newRow("deadline search") << "TfrmTrovaTermario" << "txtData" << yellow << white;
        QTest::newRow("deadline editor") << "TfrmTermario" << "txtCosto" << teal << teal;
    }
    void focusFramesTakeTheirColoursFromTheStyleFile()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        QWidget *edit = styledControl(window, box);
        QVERIFY(edit);
        edit->setFocus();
        auto *frame = edit->window()->findChild<QFrame *>(QStringLiteral("eff") + box.mid(3));
        QVERIFY(frame && frame->isVisible());
        const QImage look = frame->grab().toImage();
        const int middle = look.width() / 2;
        QVERIFY2(near(look.pixelColor(middle, 0), top), qPrintable(look.pixelColor(middle, 0).name()));
        const QColor atBottom = look.pixelColor(middle, look.height() - 1);
        QVERIFY2(near(atBottom, bottom), qPrintable(atBottom.name()));
        // The yellow rectangle is filled: yellow shows between the border and the box.
        if (top == QColor(Qt::yellow))
            QCOMPARE(look.pixelColor(middle, 2), top);
    }

    // The double-click line of every list window is crimson, the count of a search's results dark
    // cyan.
    void listLinesInTheirColours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        const QColor crimson(0xDC, 0x14, 0x3C);
        const QColor darkCyan(0x00, 0x8B, 0x8B);
        QTest::newRow("state list") << "TfrmConfermati" << "lblRigo03" << crimson;
        QTest::newRow("re-contact list") << "TfrmRicontatta" << "lblRigo03" << crimson;
        QTest::newRow("contact search") << "TfrmTrovaClienti" << "lblRigo03" << crimson;
        QTest::newRow("deadline search count") << "TfrmTrovaTermario" << "lblTrovate" << darkCyan;
        QTest::newRow("contact search count") << "TfrmTrovaClienti" << "lblTrovate" << darkCyan;
    }
    void listLinesInTheirColours()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        auto *line = styledControl<QLabel>(window, label);
        QVERIFY(line);
        line->parentWidget()->show();  // a search's results panel shows after a search
        QVERIFY(hasPixel(line->grab().toImage(), colour));
    }

    // A picture button draws its resource as Qt's own icon of the file would, and every button
    // showing the same picture at the same size shares one drawing.
    void picturesAreDrawnOnceAsTheirResource()
    {
        const QString resource = QStringLiteral(":/images/termario_salva.svg");
        const QSize size(34, 34);
        const QPixmap first = Picture::icon(resource).pixmap(size);
        QCOMPARE(first.toImage(), QIcon(resource).pixmap(size).toImage());
        QCOMPARE(Picture::icon(resource).pixmap(size).cacheKey(), first.cacheKey());
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
