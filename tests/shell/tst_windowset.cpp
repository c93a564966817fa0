// The window set: the 28 windows in their creation order, one global instance of each class,
// what is visible at start, the secondary windows that Escape does not close, and the instances
// cleared when the set is destroyed.
#include "support/TestSupport.h"

#include "contacts/AllegaCartella.h"
#include "contacts/Clienti.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/TrovaClienti.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/MenuTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/Termario.h"
#include "deadlines/TrovaTermario.h"
#include "monitoring/ExpGiornaliere.h"
#include "monitoring/ExpImminenti.h"
#include "monitoring/ExpMensili.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/RiepCosti.h"
#include "monitoring/Scadenze.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/Windows.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QtTest>

namespace {

// The order in which the program creates its windows; the first is the main window.
const QStringList kCreationOrder{
    "TfrmPassword", "TfrmAvvio", "TfrmGuida", "TfrmInfo", "TfrmCambiaPassword", "TfrmSplash",
    "TfrmClienti", "TfrmCodFisc", "TfrmPartitaIva", "TfrmCarta", "TfrmIban", "TfrmAllegaCartella",
    "TfrmRicontatta", "TfrmTrovaClienti", "TfrmExpClienti", "TfrmMenuTermario", "TfrmTermario",
    "TfrmTrovaTermario", "TfrmExpTermario", "TfrmDaConfermare", "TfrmConfermati",
    "TfrmNonConfermati", "TfrmScadenze", "TfrmExpGiornaliere", "TfrmExpMensili", "TfrmExpImminenti",
    "TfrmMenuRiepCosti", "TfrmRiepCosti"};

// Every global instance under the name of its class ("frmAvvio" for "TfrmAvvio").
QHash<QString, QWidget *> globalInstances()
{
    return {{"TfrmPassword", frmPassword},
            {"TfrmAvvio", frmAvvio},
            {"TfrmGuida", frmGuida},
            {"TfrmInfo", frmInfo},
            {"TfrmCambiaPassword", frmCambiaPassword},
            {"TfrmSplash", frmSplash},
            {"TfrmClienti", frmClienti},
            {"TfrmCodFisc", frmCodFisc},
            {"TfrmPartitaIva", frmPartitaIva},
            {"TfrmCarta", frmCarta},
            {"TfrmIban", frmIban},
            {"TfrmAllegaCartella", frmAllegaCartella},
            {"TfrmRicontatta", frmRicontatta},
            {"TfrmTrovaClienti", frmTrovaClienti},
            {"TfrmExpClienti", frmExpClienti},
            {"TfrmMenuTermario", frmMenuTermario},
            {"TfrmTermario", frmTermario},
            {"TfrmTrovaTermario", frmTrovaTermario},
            {"TfrmExpTermario", frmExpTermario},
            {"TfrmDaConfermare", frmDaConfermare},
            {"TfrmConfermati", frmConfermati},
            {"TfrmNonConfermati", frmNonConfermati},
            {"TfrmScadenze", frmScadenze},
            {"TfrmExpGiornaliere", frmExpGiornaliere},
            {"TfrmExpMensili", frmExpMensili},
            {"TfrmExpImminenti", frmExpImminenti},
            {"TfrmMenuRiepCosti", frmMenuRiepCosti},
            {"TfrmRiepCosti", frmRiepCosti}};
}

// Notes every window (a widget without a parent) as it is constructed: QWidget's constructor
// sends each new widget QEvent::Create.
class CreationRecorder : public QObject {
public:
    QList<QPointer<QObject>> created;  // a window destroyed again becomes null

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Create && watched->isWidgetType()
            && !static_cast<QWidget *>(watched)->parentWidget())
            created.append(watched);
        return false;
    }
};

}  // namespace

class TestWindowSet : public QObject {
    Q_OBJECT
    // Showing the alert window reads the current year's archive, creating it when missing.
    TempDataFolder m_folder;

private slots:
    void cleanup() { destroyWindows(); }

    void windowsAreCreatedInOrderOneInstancePerClass()
    {
        CreationRecorder recorder;
        qApp->installEventFilter(&recorder);
        createWindows();
        qApp->removeEventFilter(&recorder);

        const QHash<QString, QWidget *> instances = globalInstances();
        QCOMPARE(instances.size(), kCreationOrder.size());
        QSet<QWidget *> distinct;
        for (const QString &className : kCreationOrder) {
            QWidget *window = instances.value(className);
            QVERIFY2(window, qPrintable(className));
            QCOMPARE(window->metaObject()->className(), className);
            QVERIFY2(!window->isVisible(), qPrintable(className));
            distinct.insert(window);
        }
        QCOMPARE(distinct.size(), kCreationOrder.size());

        // Windows a constructor makes for itself in passing are no instances and do not count.
        QStringList order;
        for (const QPointer<QObject> &window : std::as_const(recorder.created)) {
            if (window && distinct.contains(static_cast<QWidget *>(window.data())))
                order.append(QString::fromLatin1(window->metaObject()->className()));
        }
        QCOMPARE(order, kCreationOrder);
    }

    void onlyTheLoginWindowIsVisibleAtStart()
    {
        createWindows();
        frmPassword->show();
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            visible += w->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
        QVERIFY(frmPassword->isVisible());
    }

    // No window has a window-system window until it is first shown, and a main window shows
    // maximised.
    void windowsMeetTheWindowSystemWhenShown_data()
    {
        QTest::addColumn<QString>("className");
        for (const char *mainWindow : {"TfrmAvvio", "TfrmClienti", "TfrmMenuTermario", "TfrmTermario", "TfrmScadenze",
                                       "TfrmMenuRiepCosti"})
            QTest::newRow(mainWindow) << QString::fromLatin1(mainWindow);
    }
    void windowsMeetTheWindowSystemWhenShown()
    {
        QFETCH(QString, className);
        createWindows();
        for (QWidget *window : globalInstances())
            QVERIFY2(!window->testAttribute(Qt::WA_WState_Created), window->metaObject()->className());
        QWidget *window = globalInstances().value(className);
        window->show();
        QVERIFY(window->isMaximized());
    }

    // Escape, with which a dialog closes itself, leaves every secondary window open, the
    // maximised cost-summary result included: they close only through their own buttons.
    void escapeClosesNoSecondaryWindow()
    {
        TempDataFolder folder;
        MessageRecorder messages;
        createWindows();
        QStringList closed;
        for (const QString &className : kCreationOrder) {
            auto *dialog = qobject_cast<QDialog *>(globalInstances().value(className));
            if (!dialog)
                continue;
            dialog->show();
            QVERIFY2(QTest::qWaitForWindowActive(dialog), qPrintable(className));
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            if (!dialog->isVisible())
                closed.append(className);
            dialog->hide();
        }
        QCOMPARE(closed, QStringList());
    }

    // The set can be made again, as every window test does.
    void destroyingTheSetClearsEveryInstance()
    {
        createWindows();
        destroyWindows();
        const QHash<QString, QWidget *> instances = globalInstances();
        for (auto it = instances.cbegin(); it != instances.cend(); ++it)
            QVERIFY2(!it.value(), qPrintable(it.key()));
        createWindows();
        QVERIFY(frmRiepCosti);
    }
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
