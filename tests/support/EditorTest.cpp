/*
 * Gives the record-editor tests their shared setup and checks. The temporary data folder and
 * message recorder exist from before the window set is created until after it is destroyed. Each
 * check drives an editor through its named child controls with simulated clicks and keys, then
 * compares labels, focus, files and recorded messages. Secondary windows are answered by a modal
 * hook, so none waits for a person.
 */
#include "support/EditorTest.h"

#include "common/Modal.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QtTest>

void EditorTest::createEditorWindows()
{
    // The folder and the recorder come first, so the windows created next already find their data
    // folder and report into the recorder.
    m_folder = std::make_unique<TempDataFolder>();
    m_messages = std::make_unique<MessageRecorder>();
    createWindows();
}

void EditorTest::showEditor(QWidget *editor)
{
    editor->show();
    QVERIFY(QTest::qWaitForWindowActive(editor));
}

void EditorTest::destroyEditorWindows()
{
    // Teardown runs in the reverse order of creation, so the windows go while the folder and
    // recorder they may use still exist. Clearing the hook drops any hook a test left set.
    destroyWindows();
    Modal::setHook({});
    m_messages.reset();
    m_folder.reset();
}

void EditorTest::click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

QString EditorTest::focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QList<RecordedMessage> EditorTest::accessErrors(int count)
{
    return QList<RecordedMessage>(count, {MsgKind::Error, kAccess});
}

void EditorTest::addNavigationWithoutRecordsRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("positionBefore");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("positionAfter");
    // With no file, the arrow must still leave an empty file behind, report the empty archive and
    // leave the position blank.
    QTest::newRow("first, no file") << "cmdPrimo" << false << "" << true << "";
    QTest::newRow("last, no file") << "cmdUltimo" << false << "" << true << "";
    QTest::newRow("next, no file") << "cmdAvanti" << false << "" << true << "";
    QTest::newRow("previous, no file") << "cmdIndietro" << false << "" << true << "";
}

void EditorTest::checkNavigationWithoutRecords(QWidget *editor, const QString &file)
{
    QFETCH(QString, button);
    QFETCH(bool, fileExists);
    QFETCH(QString, positionBefore);
    QFETCH(bool, reported);
    QFETCH(QString, positionAfter);
    auto *position = editor->findChild<QLabel *>(QStringLiteral("lblPosizione"));
    // An existing file is written with zero bytes, so the row tests an empty archive rather than a
    // missing one.
    if (fileExists)
        writeFileBytes(file, QByteArray());
    // The label is set beforehand, so positionAfter shows what the arrow wrote and not what an
    // earlier step left.
    position->setText(positionBefore);
    click(editor->findChild<QToolButton *>(button));
    QVERIFY(QFile::exists(file));
    QCOMPARE(QFileInfo(file).size(), 0);
    const QList<RecordedMessage> expected =
        reported ? QList<RecordedMessage>{{MsgKind::Information, kEmpty}} : QList<RecordedMessage>{};
    QCOMPARE(m_messages->messages, expected);
    QCOMPARE(position->text(), positionAfter);
}

void EditorTest::walkThreeRecords(QWidget *editor, QLineEdit *shown)
{
    const auto *position = editor->findChild<QLabel *>(QStringLiteral("lblPosizione"));
    const struct {
        const char *button, *position, *text;
    } steps[] = {
        {"cmdAvanti", "1", "uno"},    // from a new record, next shows record 1
        {"cmdIndietro", "1", "uno"},  // previous on record 1 does nothing
        {"cmdAvanti", "2", "due"},    {"cmdAvanti", "3", "tre"},
        {"cmdAvanti", "3", "tre"},    // next on the last record does nothing
        {"cmdIndietro", "2", "due"},  {"cmdPrimo", "1", "uno"},
        {"cmdUltimo", "3", "tre"},    {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "uno"},  // from a new record, previous shows record 1
    };
    // Each step checks both the record number and the shown text, so a press that moves one
    // without the other fails.
    for (const auto &step : steps) {
        click(editor->findChild<QToolButton *>(QString::fromLatin1(step.button)));
        QCOMPARE(position->text(), QString::fromLatin1(step.position));
        QCOMPARE(shown->text(), QString::fromLatin1(step.text));
    }
}

void EditorTest::walkReturnChain(QWidget *editor, const QStringList &chain)
{
    // The first name must hold the focus before any Return is sent.
    editor->findChild<QWidget *>(chain.first())->setFocus();
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        QCOMPARE(focusName(), chain[i]);
        // The frame's name is eff followed by the box's name from its fourth character on: txtX
        // gives effX.
        auto *frame = editor->findChild<QFrame *>(QStringLiteral("eff") + chain[i].mid(3));
        QVERIFY2(frame, qPrintable(chain[i]));
        QVERIFY2(frame->isVisible(), qPrintable(chain[i]));
        // Return goes to whatever holds the focus, so a box that keeps it is caught by the next
        // focusName comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!frame->isVisible());
    }
    QCOMPARE(focusName(), chain.last());
}

int EditorTest::printToPdf(QDialog *window, const QString &pdf)
{
    auto *dialog = qobject_cast<QPrintDialog *>(window);
    // Any window that is not the print dialog is answered as rejected.
    if (!dialog)
        return int(QDialog::Rejected);
    // The dialog's own printer is pointed at the file, so accepting it prints there and not to a
    // device.
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(pdf);
    return int(QDialog::Accepted);
}

EditorTest::ShownHelp EditorTest::helpShownBy(QAbstractButton *button)
{
    ShownHelp shown;
    // The hook lives only until this function returns, so it answers just the windows the click
    // opens. Each is rejected after being read, and if no help window appears, shown stays empty.
    ModalHook hook([&shown](QDialog *window) {
        if (auto *help = qobject_cast<TfrmGuida *>(window)) {
            shown.title = help->lblTitolo->text();
            shown.text = help->txtGuida->toPlainText();
        }
        return int(QDialog::Rejected);
    });
    click(button);
    return shown;
}

void EditorTest::checkExitGoesHome(QWidget *editor, const QString &file)
{
    click(editor->findChild<QToolButton *>(QStringLiteral("cmdEsci")));
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!editor->isVisible());
    QVERIFY(!QFile::exists(file));
    QVERIFY(m_messages->messages.isEmpty());
}
