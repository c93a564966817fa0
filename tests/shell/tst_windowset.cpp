// The window set: order, global instances, what is visible at start.
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QtTest>

class TestWindowSet : public QObject {
    Q_OBJECT
private slots:
    void onlyTheLoginWindowIsVisibleAtStart()
    {
        createWindows();
        frmPassword->show();
        QVERIFY(frmAvvio);
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            visible += w->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
        QVERIFY(frmPassword->isVisible());
        destroyWindows();
        QVERIFY(!frmPassword);
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
