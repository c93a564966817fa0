// The deadline register's list windows (the three state lists and the search) and the year
// export, on small archives in a temporary data folder, driven through their real controls.
#include "support/TestSupport.h"

#include "common/ListReport.h"
#include "common/Opener.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Scadenza.h"
#include "deadlines/Termario.h"
#include "deadlines/TrovaTermario.h"
#include "shell/Windows.h"
#include "validators/CodFisc.h"
#include "validators/PartitaIVA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {

// One record to write into the archive: a braced list fills the members in declaration order
// (reason, date, confirm, done, contact, amount), so {reason, date} alone gives an unconfirmed,
// unfulfilled record for the default contact and amount.
struct Deadline {
    QString reason;
    QString date;
    // Written to the DaConfermare field; the lists compare it with "Sì" and "No", so other text
    // such as "Si" or "forse" exercises a flag they do not recognise.
    QString confirm = QStringLiteral("No");  // DaConfermare
    QString done = QStringLiteral("No");     // Effettuata
    // The default contact holds a blank, which the search case with a blanks-only criterion relies
    // on.
    QString contact = QStringLiteral("Rossi Mario");
    // Kept as the amount of every unedited record; the export test looks for this text in the cell
    // of the row it did not edit.
    QString amount = QStringLiteral("10,00");
};

// Builds one fixed-size record with a fixed time and payee, so record k in file order starts at
// byte (k - 1) * TScadenza::Size of the archive.
QByteArray stored(const Deadline &deadline)
{
    TScadenza record;
    record.set(ScadenzaField::Dettagli, deadline.reason);
    record.set(ScadenzaField::Data, deadline.date);
    record.set(ScadenzaField::Ora, QStringLiteral("09:30"));
    record.set(ScadenzaField::Pagatore, deadline.contact);
    record.set(ScadenzaField::Beneficiario, QStringLiteral("Pagamento"));
    record.set(ScadenzaField::Costo, deadline.amount);
    record.set(ScadenzaField::DaConfermare, deadline.confirm);
    record.set(ScadenzaField::Effettuata, deadline.done);
    // Exactly Size bytes are copied, so every record has the same length whatever the length of
    // its texts.
    return QByteArray(record.data(), TScadenza::Size);
}

}  // namespace

// Each test gets a fresh temporary folder, message recorder, fixed clock and set of windows from
// init, and cleanup tears them down, so no archive, answer or window state carries over between
// tests.
class TestDeadlineLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    // Collects every message the windows show; its answers list supplies the replies to questions,
    // taken in order.
    std::unique_ptr<MessageRecorder> m_messages;
    // Pins the current day to the 15th of the archive's third month, so the split between past,
    // today and future in the state lists is reproducible.
    std::unique_ptr<FixedClock> m_clock;

    // The year archive inside the temporary folder; init puts this path in the editor's lblFile,
    // which is how the windows below read the records written here.
    QString archive() const { return m_folder->file(QStringLiteral("2026.ter")); }

    // Replaces the whole archive with the records in list order; an empty list writes an empty
    // file.
    void writeArchive(const QList<Deadline> &deadlines)
    {
        QByteArray bytes;
        for (const Deadline &deadline : deadlines)
            bytes += stored(deadline);
        writeFileBytes(archive(), bytes);
    }

    // Opens a list window as a child of the editor and waits for it to become active; it only
    // warns on timeout, so a later focus check reports the actual outcome. The window is deleted
    // when the test function returns, before cleanup destroys the editor.
    template <typename Window>
    std::unique_ptr<Window> opened()
    {
        // frmTermario exists only after init has called createWindows.
        auto window = std::make_unique<Window>(frmTermario);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }

private slots:
    // With SIGXFSZ ignored, a write past the FileSizeLimit cap returns an error to the code under
    // test instead of the signal's default action ending the test process.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }  // a write past FileSizeLimit fails, no signal

    // Order matters: the folder comes first because archive() needs its path, and the editor's
    // file and year labels can be set only after createWindows has built it.
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        createWindows();
        frmTermario->lblFile->setText(archive());
        frmTermario->lblAnno->setText(QStringLiteral("2026"));
    }

    // Teardown runs in reverse: windows go before the clock and recorder they may still use, and
    // the folder is removed last.
    void cleanup()
    {
        destroyWindows();
        m_clock.reset();
        m_messages.reset();
        m_folder.reset();
    }

    // Lines come back sorted by reason, not in file order ("Anche ieri" is last in the file but
    // first in each list). "Si" without the accent is not taken as "Sì" by the to-confirm list,
    // and that record is also absent from the unfulfilled list.
    void stateListsSelectTheirRecords()
    {
        writeArchive({
            {QStringLiteral("Oggi"), QStringLiteral("15/03/2026")},
            {QStringLiteral("Ieri"), QStringLiteral("14/03/2026")},
            {QStringLiteral("Domani"), QStringLiteral("16/03/2026")},
            {QStringLiteral("Assolto ieri"), QStringLiteral("14/03/2026"), QStringLiteral("No"), QStringLiteral("Sì")},
            {QStringLiteral("Da confermare"), QStringLiteral("20/03/2026"), QStringLiteral("Sì"), QStringLiteral("Sì")},
            {QStringLiteral("Si senza accento"), QStringLiteral("20/03/2026"), QStringLiteral("Si"), QStringLiteral("Si")},
            {QStringLiteral("Data illeggibile"), QStringLiteral("31/02/2026")},
            {QStringLiteral("Anche ieri"), QStringLiteral("14/03/2026")},
        });

        // A date that cannot be read leaves its record out of the expired list, not the rest.
        QCOMPARE(reasonsOf(opened<TfrmNonConfermati>()->lines()),
                 QStringList({"Anche ieri", "Ieri", "Oggi"}));
        // The unfulfilled list does not filter by date: it keeps the future record and the one
        // whose date cannot be read.
        QCOMPARE(reasonsOf(opened<TfrmConfermati>()->lines()),
                 QStringList({"Anche ieri", "Data illeggibile", "Domani", "Ieri", "Oggi"}));
        // Only the exact "Sì" flag selects a record here.
        QCOMPARE(reasonsOf(opened<TfrmDaConfermare>()->lines()), QStringList({"Da confermare"}));
        QVERIFY(m_messages->messages.isEmpty());
    }

    // A folder at the archive's path makes the read fail: the list opens empty and exactly one
    // notice with the archive-access text is shown.
    void aListThatCannotBeReadSaysSo()
    {
        QDir().mkpath(archive());  // a folder where the archive should be
        auto window = opened<TfrmConfermati>();
        QVERIFY(window->lines().isEmpty());
        // The recorder holds this single notice and nothing else.
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice, Messages::archiveAccessText()}}));
    }

    // Sorted lines are Bollo, Tassa di soggiorno, Tassa rifiuti. Each Trova click selects the next
    // line after the current one containing the text regardless of case, wrapping at the end: no
    // selection gives Tassa di soggiorno, then Tassa rifiuti, then back to Tassa di soggiorno.
    void findNextFromTheFindBox()
    {
        writeArchive({{QStringLiteral("Tassa rifiuti"), QStringLiteral("01/03/2026")},
                      {QStringLiteral("Bollo auto"), QStringLiteral("02/03/2026")},
                      {QStringLiteral("Tassa di soggiorno"), QStringLiteral("03/03/2026")}});
        auto window = opened<TfrmConfermati>();
        // The find box takes the focus as soon as the list opens.
        QCOMPARE(QApplication::focusWidget(), window->txtTrova);
        QTest::keyClicks(window->txtTrova, QStringLiteral("TASSA"));
        QTest::keyClick(window->txtTrova, Qt::Key_Return);  // Return only moves to Trova
        // No line is selected yet, so Return did not search.
        QCOMPARE(window->selectedRow(), -1);
        QCOMPARE(QApplication::focusWidget(), window->btnTrova);

        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        QCOMPARE(window->selectedLine().left(18), QStringLiteral("Tassa di soggiorno"));
        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        QCOMPARE(window->selectedLine().left(13), QStringLiteral("Tassa rifiuti"));
        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        QCOMPARE(window->selectedLine().left(18), QStringLiteral("Tassa di soggiorno"));
        // The last search is kept lowercased in a class-wide static, shared by every window of
        // this kind.
        QCOMPARE(TfrmConfermati::LastSearch, QStringLiteral("tassa"));

        // Showing a list again forgets the last search.
        auto again = opened<TfrmConfermati>();
        // Opening any list of this kind resets the shared static, even while the earlier window
        // still exists.
        QCOMPARE(TfrmConfermati::LastSearch, QString());
        QVERIFY(m_messages->messages.isEmpty());
    }

    // No archive file exists here, yet no access notice appears: a missing file gives an empty
    // list, unlike the unreadable folder case; only the find notice is shown.
    void findOnAnEmptyListOnlyTellsSo()
    {
        auto window = opened<TfrmDaConfermare>();
        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice,
                                          "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
    }

    // Two records give the same line: both are loaded in file order, so the later one remains,
    // with its number; its flag, neither "Sì" nor "No", leaves the check box as the earlier one
    // set it.
    void doubleClickLoadsTheLastRecordWithThatLine()
    {
        Deadline twin{QStringLiteral("Rata mutuo"), QStringLiteral("10/03/2026")};
        twin.confirm = QStringLiteral("Sì");
        Deadline laterTwin = twin;
        laterTwin.confirm = QStringLiteral("forse");
        Deadline other{QStringLiteral("Altro"), QStringLiteral("10/03/2026")};
        writeArchive({twin, other, laterTwin});
        // Cleared first, so a checked box afterwards can only come from loading the records.
        frmTermario->chkDaConfermare->setChecked(false);
        auto window = opened<TfrmConfermati>();
        QCOMPARE(window->lines().size(), 3);
        QTest::keyClicks(window->txtTrova, QStringLiteral("mutuo"));
        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        // Double-clicks the centre of the line the search selected.
        const QRect line = window->lstRecords->visualRect(window->lstRecords->currentIndex());
        QTest::mouseDClick(window->lstRecords->viewport(), Qt::LeftButton, {}, line.center());

        QVERIFY(!window->isVisible());
        // Three is the later twin's position in the file, counting from one.
        QCOMPARE(frmTermario->lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(frmTermario->txtDettagli->text(), QStringLiteral("Rata mutuo"));
        QCOMPARE(frmTermario->lblData->text(), QStringLiteral("10/03/2026"));
        // The first twin's "Sì" checked it; the later twin's "forse" left it as it was.
        QVERIFY(frmTermario->chkDaConfermare->isChecked());
    }

    // A double click below the only line hits no item: the window still closes but nothing reaches
    // the editor.
    void doubleClickWithNothingSelectedOnlyCloses()
    {
        writeArchive({{QStringLiteral("Rata mutuo"), QStringLiteral("10/03/2026")}});
        auto window = opened<TfrmConfermati>();
        // The bottom-left corner moved 5 right and 5 up stays inside the viewport, below the
        // single line.
        QTest::mouseDClick(window->lstRecords->viewport(), Qt::LeftButton, {},
                           window->lstRecords->viewport()->rect().bottomLeft() + QPoint(5, -5));
        QVERIFY(!window->isVisible());
        QCOMPARE(frmTermario->lblPosizione->text(), QString());
        QCOMPARE(frmTermario->txtDettagli->text(), QString());
    }

    // Each criterion is a case-insensitive substring test on its own field; every criterion
    // holding text must match; one made only of blanks counts as unused. box and second are object
    // names looked up with findChild.
    void searchCountsTheCriteriaInUse_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("second");  // a second box, "" for none
        QTest::addColumn<QString>("secondText");
        QTest::addColumn<QStringList>("found");
        // With no criterion every record is listed, sorted by reason.
        QTest::newRow("no criterion") << "txtData" << "" << "" << "" << QStringList({"Bollo", "Canone", "Rata"});
        QTest::newRow("month") << "txtData" << "/03/" << "" << "" << QStringList({"Bollo", "Rata"});
        QTest::newRow("capitals") << "txtPagatore" << "BIANCHI" << "" << "" << QStringList({"Canone"});
        // The contact written through set has no trailing blank, so "Bianchi " is a substring of
        // no record.
        QTest::newRow("blank after the surname") << "txtPagatore" << "Bianchi " << "" << "" << QStringList();
        QTest::newRow("two criteria, both occur")
            << "txtPagatore" << "rossi" << "txtDettagli" << "rata" << QStringList({"Rata"});
        QTest::newRow("two criteria, one occurs")
            << "txtPagatore" << "rossi" << "txtDettagli" << "canone" << QStringList();
        // No stand-in for the reason, though the contact "Rossi Mario" holds a blank.
        QTest::newRow("a criterion of blanks only")
            << "txtDettagli" << "canone" << "txtPagatore" << " " << QStringList({"Canone"});
    }

    // Besides the results, this checks the panels swap: the criteria panel shows first with focus
    // in txtData, and after the search the result panel replaces it with focus in the find box.
    void searchCountsTheCriteriaInUse()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, second);
        QFETCH(QString, secondText);
        QFETCH(QStringList, found);
        writeArchive({{QStringLiteral("Rata"), QStringLiteral("10/03/2026")},
                      {QStringLiteral("Canone"), QStringLiteral("10/04/2026"), "No", "No", QStringLiteral("Bianchi")},
                      {QStringLiteral("Bollo"), QStringLiteral("11/03/2026")}});
        auto window = opened<TfrmTrovaTermario>();
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->txtData);
        window->findChild<QLineEdit *>(box)->setText(text);
        if (!second.isEmpty())
            window->findChild<QLineEdit *>(second)->setText(secondText);
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);

        QCOMPARE(reasonsOf(window->lines()), found);
        // The count label follows the number of lines found, e.g. 3 with no criterion and 0 when
        // nothing matches.
        QCOMPARE(window->lblTrovate->text(),
                 QStringLiteral("Il presente elenco contiene %1 schede.").arg(found.size()));
        QVERIFY(window->panContainer->isVisible());
        QVERIFY(!window->panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->txtTrova);
    }

    // An archive written elsewhere may store blanks around a name: the criteria see them.
    void searchComparesTheStoredText()
    {
        // storeUntrimmed keeps the trailing blank that set would not; the criterion "bianchi "
        // then matches only this record and not the Canone one stored through set, so neither side
        // is trimmed before comparing.
        TScadenza spaced;
        spaced.set(ScadenzaField::Dettagli, QStringLiteral("Rata"));
        storeUntrimmed(spaced, ScadenzaField::Pagatore, "Bianchi ");
        writeFileBytes(archive(), QByteArray(spaced.data(), TScadenza::Size)
                                      + stored({QStringLiteral("Canone"), QStringLiteral("10/04/2026"), "No", "No",
                                                QStringLiteral("Bianchi")}));
        auto window = opened<TfrmTrovaTermario>();
        window->txtPagatore->setText(QStringLiteral("bianchi "));
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
        QCOMPARE(reasonsOf(window->lines()), QStringList({"Rata"}));
    }

    // A failed read leaves the window on its criteria panel with the wait label still visible;
    // lblConta shows 1 with one criterion filled in.
    void searchThatCannotReadStaysOnItsCriteria()
    {
        QDir().mkpath(archive());
        auto window = opened<TfrmTrovaTermario>();
        window->txtPagatore->setText(QStringLiteral("rossi"));
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
        QCOMPARE(m_messages->lastText(), Messages::archiveAccessText());
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(window->lblAttendere->isVisible());
        QCOMPARE(window->lblConta->text(), QStringLiteral("1"));
    }

    // Only the editor's own search ("Termario") hands a record back.
    void searchLoadsOnlyForTheEditorsFlag()
    {
        writeArchive({{QStringLiteral("Rata"), QStringLiteral("10/03/2026")}});
        // The flag is compared case-sensitively: "termario" still closes the window on double
        // click but loads nothing, while "Termario" loads record 1.
        for (const QString flag : {QStringLiteral("termario"), QStringLiteral("Termario")}) {
            auto window = opened<TfrmTrovaTermario>();
            window->lblMemory->setText(flag);
            QTest::mouseClick(window->btnCerca, Qt::LeftButton);
            QTest::mouseClick(window->btnTrova, Qt::LeftButton);  // selects the first line
            const QRect line = window->lstRecords->visualRect(window->lstRecords->currentIndex());
            QTest::mouseDClick(window->lstRecords->viewport(), Qt::LeftButton, {}, line.center());
            QVERIFY(!window->isVisible());
            QCOMPARE(frmTermario->lblPosizione->text(), flag == "Termario" ? QStringLiteral("1") : QString());
        }
    }

    // The grid lists records unsorted, one row each, with the record number in column 0, date in
    // 1, reason in 4 and the done flag in 18; with no archive file it still shows 10 empty rows.
    void exportGridShowsTheArchiveInFileOrder()
    {
        auto empty = opened<TfrmExpTermario>();
        QCOMPARE(empty->grid()->rowCount(), 10);
        QCOMPARE(empty->grid()->cell(0, 0), QString());

        writeArchive({{QStringLiteral("Zeta"), QStringLiteral("01/03/2026")},
                      {QStringLiteral("Alfa"), QStringLiteral("02/03/2026"), "No", "Sì"},
                      {QStringLiteral("Beta"), QStringLiteral("03/03/2026")}});
        auto window = opened<TfrmExpTermario>();
        GridModel *grid = window->grid();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 19);
        QCOMPARE(grid->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(grid->cell(0, 4), QStringLiteral("Zeta"));
        QCOMPARE(grid->cell(1, 1), QStringLiteral("02/03/2026"));
        QCOMPARE(grid->cell(1, 18), QStringLiteral("Sì"));
        QCOMPARE(grid->cell(2, 0), QStringLiteral("3"));
    }

    // An edit lives in the grid and in its export, never in the archive.
    void exportWritesTheGridAsEdited()
    {
        // The reason with angle brackets checks that the export escapes them; the ampersand goes
        // through the same export.
        writeArchive({{QStringLiteral("Rata <acconto>"), QStringLiteral("01/03/2026")},
                      {QStringLiteral("Bollo & tassa"), QStringLiteral("02/03/2026")}});
        const QByteArray archiveBefore = readFileBytes(archive());
        QStringList handedOver;
        // The handler captures the file handed over for opening instead of opening it; returning
        // true reports the hand-over as done.
        Opener::setHandler([&handedOver](const QString &target) { handedOver.append(target); return true; });
        auto window = opened<TfrmExpTermario>();
        // The reason column refuses edits, while the column holding the amount accepts them.
        QVERIFY(!window->grid()->setData(window->grid()->index(1, 4), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(window->grid()->setData(window->grid()->index(1, 6), QStringLiteral("99,00"), Qt::EditRole));
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        // Cleared before handedOver goes out of scope, so later code keeps no handler pointing at
        // it.
        Opener::setHandler({});

        const QString file = m_folder->file(QStringLiteral("Scadenze_e_Appuntamenti.xls"));
        const QByteArray bytes = readFileBytes(file);
        QVERIFY(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rata &lt;acconto&gt;</td>"));
        QVERIFY(bytes.contains(">99,00</td>"));
        QVERIFY(bytes.contains(">10,00</td>"));
        // One header row plus one per record.
        QCOMPARE(bytes.count("<tr>"), 3);
        QVERIFY(!bytes.contains('\n'));
        // The archive is byte for byte as before: the edit stays in the grid and the export.
        QCOMPARE(readFileBytes(archive()), archiveBefore);
        QCOMPARE(handedOver, QStringList({file}));
        QCOMPARE(m_messages->messages.size(), 2);  // the two questions
    }

    // Answering no to the first question writes no file and asks nothing more.
    void exportAnsweredNoWritesNothing()
    {
        auto window = opened<TfrmExpTermario>();
        m_messages->answers = {false};
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Scadenze_e_Appuntamenti.xls"))));
        QCOMPARE(m_messages->messages.size(), 1);
    }

    // An export that cannot be written whole says so and keeps the earlier file: the file's place
    // is taken by a folder, or the disk fills at the first byte, halfway or at the last byte.
    void aFailedExportKeepsTheEarlierFile_data()
    {
        QTest::addColumn<double>("roomShare");  // of the export's size; below 0: a folder in its place
        QTest::newRow("a folder of that name") << -1.0;
        QTest::newRow("no room") << 0.0;
        QTest::newRow("room for half") << 0.5;
        QTest::newRow("one byte short") << 1.0;
    }
    // For the disk-full rows a first export succeeds to measure the size, the file is replaced
    // with known older bytes and the recorder is cleared; then the capped export must fail and
    // leave those bytes untouched.
    void aFailedExportKeepsTheEarlierFile()
    {
        QFETCH(double, roomShare);
        writeArchive({{QStringLiteral("Rata"), QStringLiteral("01/03/2026")},
                      {QStringLiteral("Bollo"), QStringLiteral("02/03/2026")}});
        const QString file = m_folder->file(QStringLiteral("Scadenze_e_Appuntamenti.xls"));
        auto window = opened<TfrmExpTermario>();
        const QByteArray older("an older export");
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (roomShare < 0) {
            QDir().mkpath(file);  // the file's place is taken: nothing can be written there
        } else {
            // Answers are consumed in order: yes to export, no to opening the result.
            m_messages->answers = {true, false};  // export, then do not open it
            QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
            const qint64 size = QFileInfo(file).size();
            // Over 1000 bytes, so none, half and one byte short are clearly different caps.
            QVERIFY(size > 1000);
            writeFileBytes(file, older);
            m_messages->clear();
            // roomFor turns the share into the byte cap named by the row: nothing, half, or one
            // byte short of the whole export.
            fullDisk = std::make_unique<FileSizeLimit>(roomFor(size, roomShare));
        }
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        // The cap applies to the whole process, so it is lifted right after the failing export and
        // before the checks read files.
        fullDisk.reset();
        QCOMPARE(m_messages->lastText(),
                 QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                "Accertarsi che il file di Excel non sia già aperto."));
        // No question about opening follows a failed write.
        QCOMPARE(m_messages->messages.size(), 2);  // the question, then the failure
        QStringList files{QStringLiteral("2026.ter")};
        if (roomShare < 0) {
            QVERIFY(QFileInfo(file).isDir());
        } else {
            QCOMPARE(readFileBytes(file), older);
            files.append(QStringLiteral("Scadenze_e_Appuntamenti.xls"));
        }
        // Listing hidden files too shows the failed export left no extra file behind in the
        // folder.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // The status label starts with the window's description, shows a control's hint while the
    // pointer is over it, and empties over bare background.
    void exportPointerHints()
    {
        auto window = opened<TfrmExpTermario>();
        QCOMPARE(window->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QTest::mouseMove(window->cmdEsci);
        QCOMPARE(window->panInfo->text(), QStringLiteral("Esci da questo ambiente di lavoro."));
        QTest::mouseMove(window->panContainer, QPoint(400, 130));
        QCOMPARE(window->panInfo->text(), QString());
    }

    // Each button opens a fresh window of its kind: "Non assolti" the unfulfilled list,
    // "Scaduti" the expired one; the search gets the editor's flag.
    void editorButtonsOpenTheirWindows_data()
    {
        // Object names do not follow the labels: cmdDaEffettuare opens the unfulfilled list and
        // cmdEffettuate the expired one.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("Da confermare") << "cmdDaConfermare" << "TfrmDaConfermare";
        QTest::newRow("Non assolti") << "cmdDaEffettuare" << "TfrmConfermati";
        QTest::newRow("Scaduti") << "cmdEffettuate" << "TfrmNonConfermati";
        QTest::newRow("Trova") << "cmdTrova" << "TfrmTrovaTermario";
        QTest::newRow("Esporta archivio") << "cmdEsporta" << "TfrmExpTermario";
        QTest::newRow("Importa dai contatti") << "impPag" << "TfrmTrovaClienti";
    }

    // ModalHook sees each modal dialog before it runs; returning 0 (QDialog::Rejected's value)
    // closes it at once, so exactly one dialog per click is expected, parented to the editor.
    void editorButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QStringList shown;
        QString flag;
        bool ownedByEditor = false;
        ModalHook hook([&](QDialog *dialog) {
            shown.append(QString::fromLatin1(dialog->metaObject()->className()));
            ownedByEditor = dialog->parentWidget() == frmTermario;
            if (auto *search = qobject_cast<SearchWindow *>(dialog))
                flag = search->lblMemory->text();
            return 0;
        });
        QTest::mouseClick(frmTermario->findChild<QToolButton *>(button), Qt::LeftButton);
        QCOMPARE(shown, QStringList({window}));
        QVERIFY(ownedByEditor);
        // Only the two search windows carry a flag: the editor's own search gets "Termario", the
        // contact import the lowercase "termario" that loads nothing in the editor.
        const QString expectedFlag = window == "TfrmTrovaTermario"   ? QStringLiteral("Termario")
                                     : window == "TfrmTrovaClienti" ? QStringLiteral("termario")
                                                                    : QString();
        QCOMPARE(flag, expectedFlag);
    }

    // Digits only open the VAT-number check, anything else the fiscal-code check, trimmed.
    void fiscalCodeButtonChoosesTheCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("prefill");
        QTest::newRow("empty") << "" << "TfrmCodFisc" << "";
        QTest::newRow("fiscal code") << " rssmra80a01h501u " << "TfrmCodFisc" << "rssmra80a01h501u";
        QTest::newRow("VAT number") << " 00115540569 " << "TfrmPartitaIva" << "00115540569";
        QTest::newRow("any digits") << "123" << "TfrmPartitaIva" << "123";
    }

    // The typed text is trimmed first; then a text of digits only, of any length, opens the
    // VAT-number check and anything else, including nothing, the fiscal-code check, each prefilled
    // with the trimmed text.
    void fiscalCodeButtonChoosesTheCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, window);
        QFETCH(QString, prefill);
        frmTermario->txtCodFisc->setText(typed);
        QString shown, entry;
        ModalHook hook([&](QDialog *dialog) {
            shown = QString::fromLatin1(dialog->metaObject()->className());
            if (auto *check = qobject_cast<TfrmCodFisc *>(dialog))
                entry = check->txtCodFisc->text();
            if (auto *check = qobject_cast<TfrmPartitaIva *>(dialog))
                entry = check->txtPartitaIva->text();
            return 0;
        });
        QTest::mouseClick(frmTermario->btnCodFisc, Qt::LeftButton);
        QCOMPARE(shown, window);
        QCOMPARE(entry, prefill);
    }

    void editorPointerHints()
    {
        // The editor is built hidden in init, so it must be shown before pointer moves reach it.
        frmTermario->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmTermario));
        QLabel *status = frmTermario->panInfo;
        QCOMPARE(status->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // Controls near the top left corner: the offscreen screen is smaller than the editor.
        QTest::mouseMove(frmTermario->cmdNuovo);
        const QString nuovo = QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.");
        QCOMPARE(status->text(), nuovo);
        QTest::mouseMove(frmTermario->txtGiorno);  // an entry box has no hint of its own
        QCOMPARE(status->text(), nuovo);
        QTest::mouseMove(frmTermario->imgDecoro);
        QCOMPARE(status->text(), QString());

        // Every background surface empties it: the empty part of a section box, and the margin
        // around the centred panel of a window larger than the panel.
        const QString salva = QStringLiteral("Salva la scheda corrente in archivio.");
        QTest::mouseMove(frmTermario->cmdSalva);
        QCOMPARE(status->text(), salva);
        auto *notice = frmTermario->findChild<QGroupBox *>(QStringLiteral("shpAvviso"));
        // A point 6 pixels inside the bottom-right corner of the notice box falls on its empty
        // area, not on a control.
        QTest::mouseMove(notice, QPoint(notice->width() - 6, notice->height() - 6));
        QCOMPARE(status->text(), QString());
        // A maximised window would ignore the resize that follows.
        frmTermario->setWindowState(Qt::WindowNoState);
        // 200 pixels larger than the panel leaves a margin around it; the point (5, 5) falls
        // there.
        frmTermario->resize(frmTermario->panContainer->size() + QSize(200, 200));
        QTest::mouseMove(frmTermario->cmdSalva);
        QCOMPARE(status->text(), salva);
        QTest::mouseMove(frmTermario, QPoint(5, 5));
        QCOMPARE(status->text(), QString());
    }

    // 100 lines overflow the first landscape page: title, lines and footer go on two pages.
    void listPrintFillsPagesOfLines()
    {
        // For 100 lines the band is 10 taller than the text, 1292.2 against 1282.2.
        QCOMPARE(ListReport::textHeight(100), 1282.2);
        QCOMPARE(ListReport::bandHeight(100), 1292.2);
        QStringList lines;
        for (int i = 0; i < 100; ++i)
            lines.append(QStringLiteral("Riga %1").arg(i));
        const QString path = m_folder->file(QStringLiteral("riepilogo.pdf"));
        QPdfWriter writer(path);
        // paint returns the number of pages it produced.
        QCOMPARE(ListReport::paint(&writer, QStringLiteral("Riepilogo impegni non assolti"), lines,
                                   QDate(2026, 3, 15)),
                 2);
        QPdfWriter emptyList(m_folder->file(QStringLiteral("vuoto.pdf")));
        // Even an empty list with no title gives one page.
        QCOMPARE(ListReport::paint(&emptyList, QString(), {}, QDate(2026, 3, 15)), 1);
        // The footer writes the day as two-digit day, two-digit month and four-digit year.
        QCOMPARE(ListReport::footerText(QDate(2026, 3, 5)), QStringLiteral("Stampa eseguita in data 05/03/2026"));
    }

    // A list printed to a file is written whole; when the disk fills halfway, the user is told
    // and the earlier file stays.
    void listPrintToAFileIsWholeOrNothing()
    {
        // 200 records to confirm make a list longer than one page.
        QList<Deadline> deadlines;
        for (int i = 0; i < 200; ++i)
            deadlines.append({QStringLiteral("Rata %1").arg(i), QStringLiteral("20/03/2026"), QStringLiteral("Sì")});
        writeArchive(deadlines);
        const QString pdf = m_folder->file(QStringLiteral("elenco.pdf"));
        const ModalHook toFile([&pdf](QDialog *window) {
            // The hook expects the print dialog, sends its output to a PDF file and accepts it.
            QPrinter *printer = qobject_cast<QPrintDialog *>(window)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        auto window = opened<TfrmDaConfermare>();
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        const QByteArray whole = readFileBytes(pdf);
        // A complete file has both the PDF header and the end-of-file marker.
        QVERIFY(whole.startsWith("%PDF-") && whole.trimmed().endsWith("%%EOF"));
        QPdfWriter direct(m_folder->file(QStringLiteral("diretta.pdf")));
        const int pages = ListReport::paint(&direct, QString(), window->lines(), QDate(2026, 3, 15));
        QVERIFY(pages > 1);
        // Printing gives as many pages as paint does for the same lines.
        QCOMPARE(whole.count("/Type /Page\n"), pages);
        QVERIFY(m_messages->messages.isEmpty());

        writeFileBytes(pdf, "an older list");
        {
            // The cap lasts only for this block, so reading the file afterwards is not limited.
            const FileSizeLimit halfway{rlim_t(whole.size() / 2)};
            QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        }
        QCOMPARE(m_messages->messages.size(), 1);
        QVERIFY(m_messages->lastText().startsWith(QStringLiteral("Non è stato possibile stampare sul file:")));
        // The failed print left the earlier file as it was.
        QCOMPARE(readFileBytes(pdf), QByteArray("an older list"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestDeadlineLists)
#include "tst_deadlinelists.moc"
