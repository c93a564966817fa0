// Every control a person can use carries a name that assistive tools read out: the program is
// also driven from outside through the accessibility bus.
#include "shell/Windows.h"

#include <QAbstractButton>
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
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
