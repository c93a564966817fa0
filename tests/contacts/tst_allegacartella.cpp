// The attachments window: its rows filled from the contact editor, browse, open and clear, and
// what "Applica e chiudi" and "Annulla" leave in the contact editor.
#include "support/TestSupport.h"

#include "common/Opener.h"
#include "contacts/AllegaCartella.h"
#include "contacts/Clienti.h"
#include "shell/Windows.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Three rows of different shape: a path with its description, a description with no path, and an
// empty row; only the first can be opened.
const Attachments kOnScreen = {{{QStringLiteral("/home/studio/contratto.pdf"), QStringLiteral("Contratto")},
                                {QString(), QStringLiteral("Solo una descrizione")},
                                {QString(), QString()}}};

// The enabled state of the three Open buttons in row order, so a test can compare all three
// against one list such as {true, false, false}.
QList<bool> openEnabled(const TfrmAllegaCartella &window)
{
    return {window.btnApri01->isEnabled(), window.btnApri02->isEnabled(), window.btnApri03->isEnabled()};
}

// The six values, path and description row after row.
QStringList valuesOf(const Attachments &attachments)
{
    // Paths and descriptions are interleaved, so two lists compare equal only when every row
    // matches in both fields.
    QStringList values;
    for (const Attachment &attachment : attachments)
        values << attachment.file << attachment.description;
    return values;
}

}  // namespace

// Each test gets a fresh data folder, message recorder and set of windows in init(), and cleanup()
// undoes them in the reverse order.
class TestAllegaCartella : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;

    // The window as the contact editor opens it: its flag, then its rows from the editor's.
    std::unique_ptr<TfrmAllegaCartella> opened()
    {
        // The window is owned by frmClienti, so createWindows() must already have run; the flag is
        // set before the rows are shown, the order the contact editor uses.
        auto window = std::make_unique<TfrmAllegaCartella>(frmClienti);
        window->lblMemory->setText(QStringLiteral("clienti"));
        window->showAttachments(frmClienti->attachments());
        window->show();
        return window;
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        createWindows();
        // The attachments are set only after createWindows(), because frmClienti exists only from
        // then on.
        frmClienti->setAttachments(kOnScreen);
    }

    void cleanup()
    {
        // The windows go first, while the recorder and the temporary folder they may still use are
        // alive.
        destroyWindows();
        m_messages.reset();
        m_folder.reset();
    }

    void rowsOpenWithTheEditorsAttachments()
    {
        // Row 2 has a description but no path, so its Open button stays disabled next to the
        // enabled one of row 1.
        auto window = opened();
        QCOMPARE(window->txtFile01->text(), kOnScreen[0].file);
        QCOMPARE(window->txtDesc02->text(), kOnScreen[1].description);
        QVERIFY(window->txtFile01->isReadOnly());
        QCOMPARE(openEnabled(*window), QList<bool>({true, false, false}));

        // An empty list clears every row, so none of the three Open buttons is enabled.
        frmClienti->setAttachments({});
        auto empty = opened();
        QCOMPARE(openEnabled(*empty), QList<bool>({false, false, false}));
    }

    void clearingAPathKeepsItsDescription()
    {
        auto window = opened();
        // The clear image of row 1 empties only the path; Apply then stores an empty path with the
        // description it kept.
        QTest::mouseClick(window->imgCancella01, Qt::LeftButton);
        QCOMPARE(window->txtFile01->text(), QString());
        QCOMPARE(window->txtDesc01->text(), QStringLiteral("Contratto"));
        QCOMPARE(openEnabled(*window), QList<bool>({false, false, false}));
        QTest::mouseClick(window->btnApplica, Qt::LeftButton);
        QCOMPARE(frmClienti->attachments()[0].file, QString());
        QCOMPARE(frmClienti->attachments()[0].description, QStringLiteral("Contratto"));
    }

    void cancelWritesNothing()
    {
        auto window = opened();
        // Both a cleared path and a new description are discarded by Annulla, so the editor's six
        // values still equal kOnScreen.
        QTest::mouseClick(window->imgCancella01, Qt::LeftButton);
        QTest::keyClicks(window->txtDesc03, QStringLiteral("Nuova"));
        QTest::mouseClick(window->btnAnnulla, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(valuesOf(frmClienti->attachments()), valuesOf(kOnScreen));
    }

    // The six values go into the editor's hidden labels trimmed; a path of 300 characters goes
    // whole (the record keeps 250 of them when the contact is saved).
    void applyWritesTheSixLabels()
    {
        // 13 characters of folder, 283 of name and 4 of extension make exactly 300, checked on the
        // next line.
        const QString longPath = QStringLiteral("/home/studio/") + QString(283, u'p') + QStringLiteral(".pdf");
        QCOMPARE(longPath.size(), 300);
        frmClienti->setAttachments({{{QString(), QString()}, {QString(), QString()}, {longPath, QString()}}});
        auto window = opened();
        // The surrounding blanks must be gone in lblDesc01, while the 300-character description,
        // like the path, arrives whole.
        window->txtDesc01->setText(QStringLiteral("  Preventivo firmato  "));
        window->txtDesc02->setText(QStringLiteral("Senza file"));
        window->txtDesc03->setText(QString(300, u'd'));
        QTest::mouseClick(window->btnApplica, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(frmClienti->lblFile01->text(), QString());
        QCOMPARE(frmClienti->lblDesc01->text(), QStringLiteral("Preventivo firmato"));
        QCOMPARE(frmClienti->lblFile02->text(), QString());
        QCOMPARE(frmClienti->lblDesc02->text(), QStringLiteral("Senza file"));
        QCOMPARE(frmClienti->lblFile03->text(), longPath);
        QCOMPARE(frmClienti->lblDesc03->text(), QString(300, u'd'));
    }

    void applyForAnotherWindowKeepsTheWindowOpen()
    {
        auto window = opened();
        // The flag differs from "clienti" only in case, and Apply then writes nothing into the
        // editor and leaves the window open.
        window->lblMemory->setText(QStringLiteral("Clienti"));
        window->txtDesc01->setText(QStringLiteral("Cambiata"));
        QTest::mouseClick(window->btnApplica, Qt::LeftButton);
        QVERIFY(window->isVisible());
        QCOMPARE(valuesOf(frmClienti->attachments()), valuesOf(kOnScreen));
    }

    void browseReplacesThePathAndCancelKeepsIt()
    {
        const QString chosen = m_folder->file(QStringLiteral("Preventivo 2026.pdf"));
        writeFileBytes(chosen, "%PDF");
        QList<QString> titles;
        bool confirm = true;
        // The hook stands in for the modal file dialog: it records the title, then either selects
        // the chosen file and accepts or rejects.
        ModalHook hook([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            titles.append(files ? files->windowTitle() : QString());
            if (!confirm)
                return int(QDialog::Rejected);
            files->selectFile(chosen);
            return int(QDialog::Accepted);
        });
        auto window = opened();
        QTest::mouseClick(window->btnSfoglia02, Qt::LeftButton);
        // Browsing replaces only row 2's path; its description stays, and its Open button becomes
        // enabled.
        QCOMPARE(window->txtFile02->text(), chosen);
        QCOMPARE(window->txtDesc02->text(), kOnScreen[1].description);
        QCOMPARE(openEnabled(*window), QList<bool>({true, true, false}));

        // A rejected dialog leaves row 1's path untouched, yet its title is still recorded, giving
        // two identical titles.
        confirm = false;
        QTest::mouseClick(window->btnSfoglia01, Qt::LeftButton);
        QCOMPARE(window->txtFile01->text(), kOnScreen[0].file);
        QCOMPARE(titles, QList<QString>(2, QStringLiteral("Selezionare il file da allegare:")));
    }

    // Return in a description presses no button: no file dialog opens and no path changes.
    void returnInADescriptionPressesNothing()
    {
        int dialogs = 0;
        // Any modal dialog, the file dialog included, is counted, so zero proves that Return
        // reached no Browse button.
        ModalHook hook([&dialogs](QDialog *) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        auto window = opened();
        // The window must be active before focus and key clicks can reach the description boxes.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (QLineEdit *description : {window->txtDesc01, window->txtDesc02, window->txtDesc03}) {
            description->setFocus();
            QTest::keyClick(description, Qt::Key_Return);
        }
        QCOMPARE(dialogs, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(window->txtFile01->text(), kOnScreen[0].file);
    }

    // The path reaches the desktop as one target: no quotes added, nothing a shell would read.
    void openHandsThePathOverWhole()
    {
        // The path holds quotes, a dollar sign, an ampersand and blanks, which a shell or added
        // quoting would alter.
        const QString path = QStringLiteral("/home/studio/Preventivo \"finale\" $HOME & co.pdf");
        frmClienti->setAttachments({{{QString(), QString()}, {QString(), QString()}, {path, QString()}}});
        QStringList handedOver;
        // The handler records each target instead of reaching the desktop; it is reset right after
        // the click so later tests start without it.
        Opener::setHandler([&handedOver](const QString &target) { handedOver.append(target); return true; });
        auto window = opened();
        QTest::mouseClick(window->btnApri03, Qt::LeftButton);
        Opener::setHandler({});
        QCOMPARE(handedOver, QStringList({path}));
        // The recorded path also round-trips through urlFor: a local-file URL whose local path is
        // the same string.
        const QUrl url = Opener::urlFor(path);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), path);
    }
};

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
