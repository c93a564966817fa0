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
        QWidget *shown = windowOfClass(window);
        QVERIFY(shown);
        auto *widget = shown->findChild<QWidget *>(control);
        QVERIFY(widget);
        lookOf(shown);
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

    // A focus frame is a border of its own colour around the box, clear inside.
    void focusFrameIsABorderInItsColour()
    {
        QWidget parent;
        auto *edit = new QLineEdit(&parent);
        edit->setGeometry(20, 20, 100, 24);
        QFrame *frame = WindowKit::addFocusFrame(edit, QStringLiteral("effProva"), Qt::red);
        const QImage look = frame->grab().toImage();
        QCOMPARE(look.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(look.pixelColor(1, look.height() / 2), QColor(Qt::red));
        QVERIFY(look.pixelColor(look.width() / 2, look.height() / 2) != QColor(Qt::red));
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
