// The cost-summary query and its result window, on small archives in a temporary data folder,
// driven through their real controls.
#include "support/TestSupport.h"

#include "common/Help.h"
#include "common/ListReport.h"
#include "deadlines/Scadenza.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/RiepCosti.h"
#include "contacts/TrovaClienti.h"
#include "shell/Avvio.h"
#include "shell/Windows.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPdfWriter>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

// Drives the cost-summary query window and its result window through real clicks and keystrokes,
// over deadline archives written as raw records into a temporary data folder. Before each test,
// init builds a fresh folder, a message recorder and a clock fixed at 15 March 2026 10:00, then
// creates the application's windows and shows the query window; cleanup destroys the windows first
// and the helpers after. writeArchive packs Deadline values into one year's file, pickInterval
// sets the four interval drop-downs, and runQuery clicks the show button and catches the modal
// result window through a ModalHook, handing it to a callback while it is on screen. Messages are
// read back from the recorder rather than from message boxes, and its answers list supplies
// replies to questions.
struct Deadline {
    QString reason;
    QString date;
    QString amount = QStringLiteral("10,00");
    QString contact = QStringLiteral("Rossi Mario");
};

// Fills one record with the deadline's four values plus a fixed time and beneficiary, and returns
// exactly TScadenza::Size bytes of it, so records laid end to end in a file keep to record
// boundaries.
QByteArray stored(const Deadline &deadline)
{
    TScadenza record;
    record.set(ScadenzaField::Dettagli, deadline.reason);
    record.set(ScadenzaField::Data, deadline.date);
    record.set(ScadenzaField::Ora, QStringLiteral("09:30"));
    record.set(ScadenzaField::Pagatore, deadline.contact);
    record.set(ScadenzaField::Beneficiario, QStringLiteral("Pagamento"));
    record.set(ScadenzaField::Costo, deadline.amount);
    return QByteArray(record.data(), TScadenza::Size);
}

}  // namespace

// Each member below is rebuilt by init and released by cleanup, so no archive, message or window
// state passes from one test to the next; static state such as TfrmRiepCosti::LastSearch is not
// reset here, and the test that depends on it clears it itself.
class TestCostSummary : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    // Captures the kind and text of every message shown, and feeds scripted answers to questions
    // through its answers list.
    std::unique_ptr<MessageRecorder> m_messages;
    // Pins the current date, which is why the year entry and both interval year labels start at
    // 2026.
    std::unique_ptr<FixedClock> m_clock;
    // Not owned: it points at the global query window that createWindows builds and destroyWindows
    // frees.
    TfrmMenuRiepCosti *m_query = nullptr;
    // Cleared only in init, so within one test it grows across every runQuery call.
    QStringList m_otherDialogs;  // the classes of the windows the result window opened

    // Writes the records in list order, with nothing between them, as the whole content of the
    // year's .ter file in the data folder; an empty list gives an empty file.
    void writeArchive(const QString &year, const QList<Deadline> &deadlines)
    {
        QByteArray bytes;
        for (const Deadline &deadline : deadlines)
            bytes += stored(deadline);
        writeFileBytes(m_folder->file(year + QStringLiteral(".ter")), bytes);
    }

    // Picks the interval's days and months as a user does from the drop-down lists.
    void pickInterval(const QString &startDay, const QString &startMonth, const QString &endDay,
                      const QString &endMonth)
    {
        // Each box is set by looking up the item's text: an item the list lacks, such as the empty
        // string, makes findText return -1, and setCurrentIndex(-1) leaves the box with no
        // selection, which is how a test leaves one entry unpicked.
        const QList<std::pair<QComboBox *, QString>> picks = {{m_query->txtGiornoInizio, startDay},
                                                                {m_query->txtMeseInizio, startMonth},
                                                                {m_query->txtGiornoFine, endDay},
                                                                {m_query->txtMeseFine, endMonth}};
        for (const auto &[box, item] : picks)
            box->setCurrentIndex(box->findText(item));
    }

    // Runs the query with a click; `inspect` sees the result window shown and filled. The
    // windows the result opens in turn are noted and closed at once.
    bool runQuery(const std::function<void(TfrmRiepCosti &)> &inspect)
    {
        // Stays false when no result window comes up, which is how a test tells that a failed
        // check stopped the query before it ran.
        bool opened = false;
        // The hook is handed each modal dialog opened while it lives; any dialog other than the
        // result window is only noted by class name and answered with Rejected.
        ModalHook hook([&](QDialog *dialog) {
            auto *result = qobject_cast<TfrmRiepCosti *>(dialog);
            if (!result) {
                m_otherDialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
                return int(QDialog::Rejected);
            }
            opened = true;
            // Shown before the callback so that visibility, maximized state and focus are checked
            // as a user would meet them, and closed before the hook returns.
            result->show();
            inspect(*result);
            result->close();
            return int(QDialog::Rejected);
        });
        // The tests rely on the hook firing inside this click: by the time it returns, the
        // callback has run and opened is final.
        QTest::mouseClick(m_query->btnVisualizza, Qt::LeftButton);
        return opened;
    }

private slots:
    // The folder, recorder and clock are made before createWindows so the windows find the
    // temporary data folder and the fixed date; waiting for the query window to be active lets the
    // focus checks that follow hold.
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        createWindows();
        m_query = frmMenuRiepCosti;
        m_otherDialogs.clear();
        m_query->show();
        QVERIFY(QTest::qWaitForWindowActive(m_query));
    }

    // destroyWindows runs first, so no window outlives the folder, recorder or clock it may still
    // reach.
    void cleanup()
    {
        destroyWindows();
        m_clock.reset();
        m_messages.reset();
        m_folder.reset();
    }

    // Fills every entry, leaves through the exit button and shows the window again: the exit must
    // bring back the start window, and the new show must empty both texts, clear all four
    // drop-downs to index -1 and put the year back to the clock's 2026.
    void showingResetsTheEntries()
    {
        QCOMPARE(m_query->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(m_query->lblAnnoInizio->text(), QStringLiteral("2026"));
        QCOMPARE(QApplication::focusWidget(), m_query->txtCliente);
        m_query->txtCliente->setText(QStringLiteral("Rossi"));
        m_query->txtTarga->setText(QStringLiteral("Rata"));
        pickInterval("05", "Marzo", "06", "Aprile");
        m_query->txtAnno->setText(QStringLiteral("2014"));

        QTest::mouseClick(m_query->btnEsci, Qt::LeftButton);
        QVERIFY(!m_query->isVisible());
        QVERIFY(frmAvvio->isVisible());
        m_query->show();
        QCOMPARE(m_query->txtCliente->text(), QString());
        QCOMPARE(m_query->txtTarga->text(), QString());
        for (QComboBox *box : {m_query->txtGiornoInizio, m_query->txtMeseInizio, m_query->txtGiornoFine,
                               m_query->txtMeseFine}) {
            QCOMPARE(box->currentText(), QString());
            QCOMPARE(box->currentIndex(), -1);
        }
        QCOMPARE(m_query->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(m_query->lblAnnoFine->text(), QStringLiteral("2026"));
    }

    // The arrow beside the contact opens the contact picker, flagged to write the name here.
    void contactArrowOpensThePicker()
    {
        QString shown, flag;
        ModalHook hook([&](QDialog *dialog) {
            shown = QString::fromLatin1(dialog->metaObject()->className());
            if (auto *picker = qobject_cast<TfrmTrovaClienti *>(dialog))
                flag = picker->lblMemory->text();
            return 0;
        });
        // Returning 0 from the hook ends the picker at once; the test needs only its class and its
        // lblMemory text as they stood when it opened.
        QTest::mouseClick(m_query->impCliente, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("TfrmTrovaClienti"));
        QCOMPARE(flag, QStringLiteral("riepilogo"));
    }

    // Typing 2a0-1 4 keeps only the digits, giving 2014, and every edit reaches both interval year
    // labels at once, as the backspace down to 201 shows on the end label.
    void yearTakesDigitsMirroredBesideTheInterval()
    {
        m_query->txtAnno->clear();
        QTest::keyClicks(m_query->txtAnno, QStringLiteral("2a0-1 4"));
        QCOMPARE(m_query->txtAnno->text(), QStringLiteral("2014"));
        QCOMPARE(m_query->lblAnnoInizio->text(), QStringLiteral("2014"));
        QTest::keyClick(m_query->txtAnno, Qt::Key_Backspace);
        QCOMPARE(m_query->lblAnnoFine->text(), QStringLiteral("201"));
    }

    // Typed characters change nothing; the keys that open and move in the list pick, and Return
    // moves on along the entries.
    void dropDownsWorkFromTheKeyboard()
    {
        QComboBox *day = m_query->txtGiornoInizio;
        day->setFocus();
        // A plain QComboBox jumps to an item matching typed text; here the digits and letters
        // leave the day unpicked.
        QTest::keyClicks(day, QStringLiteral("12ab"));
        QCOMPARE(day->currentText(), QString());
        // From no selection, Down picks the first item and End the last, so the day list runs from
        // 01 to 31.
        QTest::keyClick(day, Qt::Key_Down);
        QCOMPARE(day->currentText(), QStringLiteral("01"));
        QTest::keyClick(day, Qt::Key_End);
        QCOMPARE(day->currentText(), QStringLiteral("31"));
        QTest::keyClick(day, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_query->txtMeseInizio);
        QTest::keyClick(m_query->txtMeseInizio, Qt::Key_Home);
        QCOMPARE(m_query->txtMeseInizio->currentText(), QStringLiteral("Gennaio"));
        for (QWidget *next : {static_cast<QWidget *>(m_query->txtGiornoFine), static_cast<QWidget *>(m_query->txtMeseFine),
                              static_cast<QWidget *>(m_query->btnVisualizza)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Only the first failing check speaks, the focus goes where it says, the wait label goes.
    void checksStopAtTheFirstFailure()
    {
        // Only the end month is left unpicked, so every earlier check passes and that one alone
        // fails.
        pickInterval("05", "Marzo", "06", "");
        // Press and release are split to see the wait label while the button is down; once the
        // failed check has shown its warning the label must be hidden again.
        QTest::mousePress(m_query->btnVisualizza, Qt::LeftButton);
        QVERIFY(m_query->lblAttendere->isVisible());
        QTest::mouseRelease(m_query->btnVisualizza, Qt::LeftButton);
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Warning, "Attenzione: indicare il mese di fine intervallo "
                                                            "selezionandolo dall'elenco a cascata."}}));
        QCOMPARE(QApplication::focusWidget(), m_query->txtMeseFine);
        QVERIFY(!m_query->lblAttendere->isVisible());

        m_messages->clear();
        m_query->txtAnno->setText(QStringLiteral("2014"));
        pickInterval("31", "Aprile", "06", "Maggio");
        // 31 April passes the entry checks but fails the date check: runQuery gives false because
        // no result window opens, the single message is a Notice rather than a Warning, the start
        // label shows the impossible date and focus goes to the start day.
        QVERIFY(!runQuery([](TfrmRiepCosti &) {}));
        QCOMPARE(m_messages->messages.size(), 1);
        QCOMPARE(m_messages->messages[0].kind, MsgKind::Notice);
        QVERIFY(m_messages->lastText().startsWith("Attenzione: la data 31/04/2014 di inizio intervallo non esiste."));
        QCOMPARE(m_query->lblDataInizio->text(), QStringLiteral("31/04/2014"));
        QCOMPARE(QApplication::focusWidget(), m_query->txtGiornoInizio);

        // An end before the start leaves the focus where it was.
        m_messages->clear();
        pickInterval("05", "Aprile", "04", "Aprile");
        // Focus is parked on txtTarga first, to show that the end-before-start failure does not
        // move it.
        m_query->txtTarga->setFocus();
        // Called directly rather than clicked, since a mouse click would give the push button the
        // focus before the check runs.
        m_query->btnVisualizzaClick();
        QVERIFY(m_messages->lastText().startsWith("Attenzione: la data di fine intervallo (04/04/2014)"));
        QCOMPARE(QApplication::focusWidget(), m_query->txtTarga);
    }

    // March with a contact filter, as a user asks for it: the lines in list order, the labels,
    // the total; unreadable records are told of, not hidden.
    void summaryOfAMonthForAContact()
    {
        // Of the six records, the one with another contact fails the filter, day 32 is an
        // unreadable date and is dropped, and 1 April lies outside the interval; the three left
        // come out here in alphabetical order, not file order. Affitto's 1.234,56 has a thousands
        // dot, so it is listed but not summed: 10,5 plus 2,25 gives 12,75.
        writeArchive(QStringLiteral("2026"), {
            {QStringLiteral("Rata mutuo"), QStringLiteral("01/03/2026"), QStringLiteral("10,5")},
            {QStringLiteral("Bollo"), QStringLiteral("31/03/2026"), QStringLiteral("2,25"), QStringLiteral("ROSSI LUCA")},
            {QStringLiteral("Affitto"), QStringLiteral("15/03/2026"), QStringLiteral("1.234,56")},
            {QStringLiteral("Altro"), QStringLiteral("16/03/2026"), QStringLiteral("99,00"), QStringLiteral("Bianchi")},
            {QStringLiteral("Data rotta"), QStringLiteral("32/03/2026")},
            {QStringLiteral("Aprile"), QStringLiteral("01/04/2026")},
        });
        // The trailing blank is dropped from the title shown in the result, and lblConta shows 1
        // because only one filter is in use.
        m_query->txtCliente->setText(QStringLiteral("rossi "));
        pickInterval("01", "Marzo", "31", "Marzo");
        const bool opened = runQuery([](TfrmRiepCosti &result) {
            QCOMPARE(reasonsOf(result.lines()), QStringList({"Affitto", "Bollo", "Rata mutuo"}));
            QCOMPARE(result.titTipologia->text(), QStringLiteral("rossi"));
            QCOMPARE(result.lblConta->text(), QStringLiteral("1"));
            QCOMPARE(result.lblIntervallo->text(), QStringLiteral("Dal   01/03/2026   al   31/03/2026"));
            QCOMPARE(result.lblTotCosti->text(), QStringLiteral("12,75"));
            QCOMPARE(result.focusWidget(), result.txtTrova);
            QVERIFY(result.isMaximized());
            QCOMPARE(result.btnEsci->text(), QStringLiteral("Esci"));
        });
        QVERIFY(opened);
        QCOMPARE(m_query->archivePath(), m_folder->file(QStringLiteral("2026.ter")));
        // Both counts of unreadable records come in one notice, dates first, separated by
        // \n\r\n\r.
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice,
                                          "Attenzione: 1 scheda con una data non valida è stata esclusa dal "
                                          "riepilogo.\n\r\n\r1 scheda con un importo non valido è elencata, ma il "
                                          "suo importo non è compreso nel totale."}}));
        QVERIFY(!m_query->lblAttendere->isVisible());
    }

    // No 2031 archive exists: the summary is empty, the contact title reads - - -, the total is
    // 0,00, no message appears, and afterwards a 2031.ter file exists in the folder.
    void aYearWithoutArchiveGivesAnEmptySummary()
    {
        m_query->txtAnno->setText(QStringLiteral("2031"));
        pickInterval("01", "Gennaio", "31", "Dicembre");
        QStringList help;
        // The help shower is replaced so that clicking the guide icon records its topic instead of
        // opening help.
        Help::setShower([&help](QWidget *, const QString &topic) { help.append(topic); });
        QVERIFY(runQuery([](TfrmRiepCosti &result) {
            QVERIFY(result.lines().isEmpty());
            QCOMPARE(result.titTipologia->text(), QStringLiteral("- - -"));
            QCOMPARE(result.lblTotCosti->text(), QStringLiteral("0,00"));
            QTest::mouseClick(result.imgGuida, Qt::LeftButton);
        }));
        QCOMPARE(help, QStringList({"riepcosti"}));
        QVERIFY(QFileInfo(m_folder->file(QStringLiteral("2031.ter"))).isFile());
        QVERIFY(m_messages->messages.isEmpty());
    }

    void anArchiveThatCannotBeReadIsReported()
    {
        // A directory stands under the archive's name, so it cannot be read as a file; the result
        // window still opens, with a zero total and the interval label at its placeholder, and the
        // archive-access message is the last shown.
        QDir().mkpath(m_folder->file(QStringLiteral("2026.ter")));
        pickInterval("01", "Gennaio", "31", "Dicembre");
        QVERIFY(runQuery([](TfrmRiepCosti &result) {
            QCOMPARE(result.lblTotCosti->text(), QStringLiteral("0,00"));
            QCOMPARE(result.lblIntervallo->text(), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
        }));
        QCOMPARE(m_messages->lastText(), Messages::archiveAccessText());
    }

    // LastSearch lives across result windows: the same text in a new result goes on as a
    // repeated search, from after the first line.
    void findNextCarriesOverTwoResults()
    {
        // Three March records in file order Rata B, Zeta, Rata A; in the result Rata A is the
        // first line holding rata and Rata B the second.
        writeArchive(QStringLiteral("2026"), {{QStringLiteral("Rata B"), QStringLiteral("02/03/2026")},
                                              {QStringLiteral("Zeta"), QStringLiteral("03/03/2026")},
                                              {QStringLiteral("Rata A"), QStringLiteral("01/03/2026")}});
        pickInterval("01", "Marzo", "31", "Marzo");
        TfrmRiepCosti::LastSearch.clear();
        // First pass: with LastSearch empty, the search finds the first matching line, Rata A.
        // Second pass: a new result window with the same text typed; since LastSearch already
        // holds it, the search goes on after the first line and selects Rata B.
        for (const QString expected : {QStringLiteral("Rata A"), QStringLiteral("Rata B")}) {
            QVERIFY(runQuery([&expected](TfrmRiepCosti &result) {
                QCOMPARE(result.selectedRow(), -1);
                QTest::keyClicks(result.txtTrova, QStringLiteral("RATA"));
                QTest::keyClick(result.txtTrova, Qt::Key_Return);  // no effect here
                QCOMPARE(result.selectedRow(), -1);
                QTest::mouseClick(result.btnTrova, Qt::LeftButton);
                QCOMPARE(result.selectedLine().left(6), expected);
            }));
            // The search text is kept in lower case, whatever case was typed.
            QCOMPARE(TfrmRiepCosti::LastSearch, QStringLiteral("rata"));
        }
    }

    void printAsksAndAppendsTheIntervalAndTotal()
    {
        writeArchive(QStringLiteral("2026"), {{QStringLiteral("Rata"), QStringLiteral("02/03/2026"), QStringLiteral("30")}});
        pickInterval("01", "Marzo", "31", "Marzo");
        QVERIFY(runQuery([this](TfrmRiepCosti &result) {
            // The scripted false declines the first question, so no print dialog opens; on the
            // second click the print goes on to a QPrintDialog, which the hook rejects.
            m_messages->answers = {false};
            QTest::mouseClick(result.btnStampa, Qt::LeftButton);
            QVERIFY(m_otherDialogs.isEmpty());
            QTest::mouseClick(result.btnStampa, Qt::LeftButton);
            QCOMPARE(m_otherDialogs, QStringList({"QPrintDialog"}));

            QCOMPARE(result.reportTitle(), QStringLiteral("Riepilogo scadenze   -   Contatto:  - - -"));
            // The one listed line, then a separator, the interval and the total with a euro sign.
            const QStringList report = result.reportLines();
            QCOMPARE(report.size(), 4);
            QCOMPARE(report.mid(1), QStringList({"- - - - - - - - - - - - - - - -",
                                                 "INTERVALLO SELEZIONATO:    Dal   01/03/2026   al   31/03/2026",
                                                 "TOTALE IMPORTI:            € 30,00"}));
            QPdfWriter pdf(m_folder->file(QStringLiteral("riepilogo.pdf")));
            // Painting the report onto a PDF writer must return 1, and the size check after the
            // window closes shows the PDF was written.
            QCOMPARE(ListReport::paint(&pdf, result.reportTitle(), report, QDate(2026, 3, 15)), 1);
        }));
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Question, "Si vuole stampare il presente riepilogo?"},
                                         {MsgKind::Question, "Si vuole stampare il presente riepilogo?"}}));
        QVERIFY(QFileInfo(m_folder->file(QStringLiteral("riepilogo.pdf"))).size() > 0);
    }

    // No archive was written, so the summary is empty and the print button only warns, with no
    // question asked first.
    void printOfAnEmptySummaryOnlyWarns()
    {
        pickInterval("01", "Marzo", "31", "Marzo");
        QVERIFY(runQuery([](TfrmRiepCosti &result) { QTest::mouseClick(result.btnStampa, Qt::LeftButton); }));
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Warning, "Operazione di stampa non applicabile: il riepilogo "
                                                            "non contiene nessuna voce."}}));
    }
};

QTEST_MAIN(TestCostSummary)
#include "tst_costsummary.moc"
