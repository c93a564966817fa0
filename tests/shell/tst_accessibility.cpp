// Every control a person can use carries a name that assistive tools read out, a drop-down the
// name of its label: the program is also driven from outside through the accessibility bus.
#include "shell/Windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

namespace {

bool isUsableControl(const QWidget *widget)
{
    // The edit inside an editable drop-down or a spin box is part of that control.
    if (qobject_cast<const QComboBox *>(widget->parentWidget())
        || qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return false;
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { createWindows(); }
    void cleanupTestCase() { destroyWindows(); }

    void everyControlHasAName()
    {
        QStringList unnamed;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (!isUsableControl(control) || !control->isVisibleTo(window))
                    continue;
                if (accessibleName(control).isEmpty())
                    unnamed << window->metaObject()->className() + QStringLiteral("::")
                                   + control->objectName() + QStringLiteral(" (")
                                   + control->metaObject()->className() + u')';
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }

    // A drop-down is announced by its label, not by the item it shows, which is its value; its
    // list stays reachable and opens on request.
    void dropDownsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("day") << "txtGiorno" << "Giorno";
        QTest::newRow("month") << "txtMese" << "Mese";
        QTest::newRow("hour") << "txtOreApp" << "Ore";
        QTest::newRow("minutes") << "txtMinutiApp" << "Minuti";
        QTest::newRow("first day of an interval") << "txtGiornoInizio" << "Giorno di inizio intervallo";
        QTest::newRow("province of birth") << "txtProvNasc" << "Provincia di nascita";
    }
    void dropDownsAreNamedByTheirLabels()
    {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QComboBox *dropDown = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!dropDown)
                dropDown = window->findChild<QComboBox *>(box);
        }
        QVERIFY(dropDown);
        dropDown->setCurrentIndex(1);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(dropDown);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Value), dropDown->itemText(1));
        QCOMPARE(face->child(0)->object(), static_cast<QObject *>(dropDown->view()));

        dropDown->window()->show();
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(dropDown->view()->isVisible());
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(!dropDown->view()->isVisible());
        dropDown->window()->hide();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
