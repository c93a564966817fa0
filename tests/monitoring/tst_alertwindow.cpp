// The alert window and its three period lists, on small archives in a temporary data folder,
// driven through their real controls, with a recording sound in place of the media player.
#include "support/TestSupport.h"

#include "common/Help.h"
#include "common/Opener.h"
#include "deadlines/Scadenza.h"
#include "monitoring/AlertSound.h"
#include "monitoring/ExpGiornaliere.h"
#include "monitoring/ExpImminenti.h"
#include "monitoring/ExpMensili.h"
#include "monitoring/Scadenze.h"
#include "shell/Avvio.h"
#include "shell/HelpTopics.h"
#include "shell/Windows.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

struct Deadline {
    QString date;  // "dd/mm/yyyy"; Giorno, Mese and Anno follow it
    QString time = QStringLiteral("09:30");
    QString notice = QStringLiteral("0");
    QString done = QStringLiteral("No");
    QString reason = QStringLiteral("Rata");
    QString month;  // Mese when it is not the date's month name
};

// Builds one archive record from a Deadline and returns its fixed-size bytes, so an archive file
// is these records end to end. For "15/03/2026" the split gives "15", "03" and "2026", and month 3
// picks "Marzo". "32/03/2026" still splits into three parts, so Giorno holds "32" as written. A
// date that does not split into three parts leaves Giorno, Mese and Anno unset. A month outside 1
// to 12 leaves Mese empty unless `month` overrides it.
QByteArray stored(const Deadline &deadline)
{
    static const QStringList months = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                       "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    TScadenza record;
    using F = ScadenzaField;
    const QStringList parts = deadline.date.split(u'/');
    if (parts.size() == 3) {
        record.set(F::Giorno, parts[0]);
        const int month = parts[1].toInt();
        record.set(F::Mese, !deadline.month.isEmpty() ? deadline.month
                            : month >= 1 && month <= 12 ? months[month - 1] : QString());
        record.set(F::Anno, parts[2]);
    }
    record.set(F::Data, deadline.date);
    record.set(F::Ora, deadline.time);
    // The appointment hour and minute are the time's first and last two characters: "09:30" gives
    // "09" and "30".
    record.set(F::OreApp, deadline.time.left(2));
    record.set(F::MinutiApp, deadline.time.right(2));
    record.set(F::Avviso, deadline.notice);
    record.set(F::Effettuata, deadline.done);
    record.set(F::Dettagli, deadline.reason);
    // Every record gets the same Officina text, which the imminent list test reads back in its
    // payment column.
    record.set(F::Officina, QStringLiteral("Bonifico"));
    return QByteArray(record.data(), TScadenza::Size);
}

// Records what the window asks of the sound.
class RecordingSound : public AlertSound {
public:
    // Keeps a reference to the test's list, so the list must outlive the sound that the alert
    // window owns.
    explicit RecordingSound(QStringList &calls) : m_calls(calls) {}
    void playFromStart(const QString &file) override
    {
        m_calls.append(QStringLiteral("play ") + file);
        // Once anything has played, isLoaded stays true; stop does not clear it.
        m_loaded = true;
    }
    void stop() override { m_calls.append(QStringLiteral("stop")); }
    bool isLoaded() const override { return m_loaded; }

private:
    QStringList &m_calls;
    bool m_loaded = false;
};

// A grid's column, top to bottom.
QStringList columnOf(const GridModel *grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts.append(grid->cell(row, column));
    return texts;
}

}  // namespace

// Each test starts from a fresh temporary folder, message recorder, fixed clock and set of windows
// built in init, and cleanup tears them all down.
class TestAlertWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<FixedClock> m_clock;
    // Filled by RecordingSound with one entry per play or stop, in call order.
    QStringList m_sound;

    void writeArchive(const QString &year, const QList<Deadline> &deadlines)
    {
        QByteArray bytes;
        for (const Deadline &deadline : deadlines)
            bytes += stored(deadline);
        // The archive is named after the year with a ".ter" extension; records are stored in list
        // order.
        writeFileBytes(m_folder->file(year + QStringLiteral(".ter")), bytes);
    }

    void showAlert()
    {
        // Waits until the window is exposed, so the showing's effects on banners, buttons and
        // sound can be checked right after.
        frmScadenze->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmScadenze));
    }

    // Opens a list with its button in the alert window; `inspect` sees it shown and filled.
    template <typename Window>
    void openList(QAbstractButton *button, const std::function<void(Window &)> &inspect)
    {
        bool opened = false;
        // Only a dialog of type Window sets `opened`. Every path returns Rejected, so a wrong
        // window makes the check after the click fail.
        ModalHook hook([&](QDialog *dialog) {
            auto *window = qobject_cast<Window *>(dialog);
            if (!window)
                return int(QDialog::Rejected);
            opened = true;
            window->show();
            inspect(*window);
            window->close();
            return int(QDialog::Rejected);
        });
        button->click();
        QVERIFY(opened);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        // The clock is set before createWindows, which is what makes the alert calendar start on
        // 15 March 2026.
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        m_sound.clear();
        createWindows();
        // The recording sound can only be installed once createWindows has built the alert window.
        frmScadenze->setAlertSound(std::make_unique<RecordingSound>(m_sound));
    }

    void cleanup()
    {
        // Windows go first, then the clock, the recorder and the folder, the reverse of init's
        // order.
        destroyWindows();
        m_clock.reset();
        m_messages.reset();
        m_folder.reset();
    }

    void noArchiveIsCreatedEmptyAndNothingIsDue()
    {
        QCOMPARE(frmScadenze->calendarDate(), QDate(2026, 3, 15));
        showAlert();
        // Showing the alert creates a missing current-year archive as a file.
        QVERIFY(QFileInfo(m_folder->file(QStringLiteral("2026.ter"))).isFile());
        QVERIFY(frmScadenze->imgAssenti->isVisible());
        QVERIFY(!frmScadenze->imgPresenti->isVisible());
        QVERIFY(!frmScadenze->btnOK->isEnabled());
        QVERIFY(m_sound.isEmpty());
        QVERIFY(m_messages->messages.isEmpty());
    }

    // Unreadable and fulfilled records before and after it do not hide the one imminent record.
    void oneImminentRecordChimesAtEveryShowing()
    {
        // With the clock at 10:00 on 15 March, the fourth record is the only one still ahead with
        // a readable notice. The first is fulfilled with an empty notice, the second is past, the
        // third has day 32, and the fifth's notice is "x".
        writeArchive(QStringLiteral("2026"), {
            {QStringLiteral("15/03/2026"), "09:30", QString(), QStringLiteral("Sì")},  // empty notice
            {QStringLiteral("14/03/2026"), "09:30", QStringLiteral("30")},
            {QStringLiteral("32/03/2026"), "09:30", QStringLiteral("30")},
            {QStringLiteral("15/03/2026"), "18:00", QStringLiteral("0")},
            {QStringLiteral("16/03/2026"), "09:30", QStringLiteral("x")},
        });
        showAlert();
        QVERIFY(frmScadenze->imgPresenti->isVisible());
        QVERIFY(!frmScadenze->imgAssenti->isVisible());
        QVERIFY(frmScadenze->btnOK->isEnabled());
        // The chime is Avviso.mp3 in the data folder.
        const QString chime = QStringLiteral("play ") + m_folder->file(QStringLiteral("Avviso.mp3"));
        QCOMPARE(m_sound, QStringList({chime}));

        // A date picked before closing is checked after the next showing to see that the calendar
        // keeps it.
        frmScadenze->calAppuntamenti->setSelectedDate(QDate(2025, 12, 24));
        // Leaving through imgEsci hides the alert, shows the start window and stops the chime.
        QTest::mouseClick(frmScadenze->imgEsci, Qt::LeftButton);
        QVERIFY(!frmScadenze->isVisible());
        QVERIFY(frmAvvio->isVisible());
        QCOMPARE(m_sound, QStringList({chime, "stop"}));

        // Each showing plays the chime again from the start.
        showAlert();
        QCOMPARE(m_sound, QStringList({chime, "stop", chime}));
        QCOMPARE(frmScadenze->calendarDate(), QDate(2025, 12, 24));
        QVERIFY(m_messages->messages.isEmpty());
    }

    // The alert reads only the current year: a deadline of next January is not signalled in
    // December, however long its notice; nothing imminent any more turns the banner back.
    void onlyTheCurrentYearIsRead()
    {
        // 20 March is five days after the clock's date and has a notice of 5, so it is signalled
        // on the first showing.
        writeArchive(QStringLiteral("2026"), {{QStringLiteral("20/03/2026"), "09:30", QStringLiteral("5")}});
        writeArchive(QStringLiteral("2027"), {{QStringLiteral("05/01/2027"), "09:30", QStringLiteral("30")}});
        showAlert();
        QVERIFY(frmScadenze->btnOK->isEnabled());
        frmScadenze->close();
        // On 28 December the January record is 8 days away with a notice of 30, yet the 2027
        // archive is not read.
        m_clock->set(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        showAlert();
        QVERIFY(frmScadenze->imgAssenti->isVisible());
        QVERIFY(!frmScadenze->btnOK->isEnabled());
        // Two entries means no chime on the second showing.
        QCOMPARE(m_sound.size(), 2);  // the first chime and its stop on closing
    }

    void anArchiveThatCannotBeReadIsReported()
    {
        // A folder in the archive's place makes the file impossible to read as an archive.
        QDir().mkpath(m_folder->file(QStringLiteral("2026.ter")));
        showAlert();
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice, Messages::archiveAccessText()}}));
        QVERIFY(frmScadenze->imgAssenti->isVisible());
        QVERIFY(frmScadenze->btnOK->isEnabled());  // as it was
        QVERIFY(m_sound.isEmpty());
    }

    // In file order: 15 March, 10 January, 5 February; a fulfilled and an unreadable record
    // among them. Listed by date and time, each keeps its number among the listed records.
    void imminentListSortsByDateAndTime()
    {
        // Notices of 100 put every readable, unfulfilled record in range from 5 January.
        m_clock->set(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        writeArchive(QStringLiteral("2026"), {
            {QStringLiteral("15/03/2026"), QStringLiteral("10:00"), QStringLiteral("100"), "No", "Marzo"},
            {QStringLiteral("20/01/2026"), QStringLiteral("08:00"), QStringLiteral("100"), QStringLiteral("Sì")},
            {QStringLiteral("10/01/2026"), QStringLiteral("12:00"), QStringLiteral("100"), "No", "Gennaio"},
            {QStringLiteral("11/01/2026"), QStringLiteral("08:00"), QString(), "No"},
            {QStringLiteral("05/02/2026"), QStringLiteral("15:30"), QStringLiteral("100"), "No", "Febbraio"},
        });
        showAlert();
        // Three records are listed. They are numbered 1 for March, 2 for January and 3 for
        // February in file order, skipping the fulfilled record and the one with an empty notice.
        // Sorting by date gives the numbers "2", "3", "1". The unique code is month, day, hour and
        // minute, so 10 January at 12:00 gives "01101200".
        openList<TfrmExpImminenti>(frmScadenze->btnOK, [](TfrmExpImminenti &list) {
            const GridModel *grid = list.grid();
            QCOMPARE(grid->columnCount(), 20);
            QCOMPARE(grid->columns().at(5).name, QStringLiteral("colPagamento"));
            QCOMPARE(grid->columns().at(19).header, QStringLiteral("Codice univoco"));
            QCOMPARE(columnOf(grid, 4), QStringList({"Gennaio", "Febbraio", "Marzo"}));
            QCOMPARE(columnOf(grid, 0), QStringList({"2", "3", "1"}));
            QCOMPARE(columnOf(grid, 19), QStringList({"01101200", "02051530", "03151000"}));
            QCOMPARE(grid->cell(0, 5), QStringLiteral("Bonifico"));
        });
    }

    void dayAndMonthListsFollowTheCalendar()
    {
        // With 15 March selected, the day list holds the two records of that day sorted by time,
        // 08:00 before 11:00. Its column 19 shows each one's done flag.
        writeArchive(QStringLiteral("2026"), {
            {QStringLiteral("15/03/2026"), QStringLiteral("11:00"), "0", "No", "Oggi alle 11"},
            {QStringLiteral("16/03/2026"), QStringLiteral("09:00"), "0", "Sì", "Domani"},
            {QStringLiteral("15/03/2026"), QStringLiteral("08:00"), "0", "Sì", "Oggi alle 8"},
            {QStringLiteral("02/03/2026"), QStringLiteral("08:00"), "0", "No", "In capitali", "MARZO"},
            {QStringLiteral("15/04/2026"), QStringLiteral("08:00"), "0", "No", "Aprile"},
        });
        frmScadenze->calAppuntamenti->setSelectedDate(QDate(2026, 3, 15));
        showAlert();
        openList<TfrmExpGiornaliere>(frmScadenze->btnGiorno, [](TfrmExpGiornaliere &list) {
            QCOMPARE(list.grid()->columnCount(), 21);
            QCOMPARE(columnOf(list.grid(), 4), QStringList({"Oggi alle 8", "Oggi alle 11"}));
            QCOMPARE(columnOf(list.grid(), 19), QStringList({"Sì", "No"}));
        });
        // The month list takes every March record, including the one whose Mese is "MARZO", and
        // sorts them by date and time. It leaves out April. Column 0 keeps the file numbers: 4 for
        // 2 March, 3 and 1 for the 15th, 2 for the 16th.
        openList<TfrmExpMensili>(frmScadenze->btnMese, [](TfrmExpMensili &list) {
            QCOMPARE(columnOf(list.grid(), 4), QStringList({"In capitali", "Oggi alle 8", "Oggi alle 11", "Domani"}));
            QCOMPARE(columnOf(list.grid(), 0), QStringList({"4", "3", "1", "2"}));
        });
    }

    // A calendar date in another year reads that year's archive, created empty when missing.
    void aYearWithoutArchiveShowsTheEmptyRows()
    {
        // 2031 has no archive, so showing this date's lists reads a newly created empty one.
        frmScadenze->calAppuntamenti->setSelectedDate(QDate(2031, 6, 1));
        showAlert();
        openList<TfrmExpMensili>(frmScadenze->btnMese, [](TfrmExpMensili &list) {
            // An empty month list still shows ten rows with blank cells.
            QCOMPARE(list.grid()->rowCount(), 10);
            QCOMPARE(list.grid()->cell(0, 0), QString());
        });
        QVERIFY(QFileInfo(m_folder->file(QStringLiteral("2031.ter"))).isFile());
    }

    // Records that do not match leave a grid without rows: the export holds the header alone,
    // with the export's own widths, and "N." is not exported.
    void exportOfAnEmptyGridIsTheHeaderAlone_data()
    {
        QTest::addColumn<bool>("imminent");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("headers");
        // The day list export carries one more header than the imminent one, "Impegno assolto".
        QTest::newRow("day list") << false << "Scadenze_Giornaliere.xls" << 20;
        QTest::newRow("imminent list") << true << "Scadenze_Imminenti.xls" << 19;
    }
    void exportOfAnEmptyGridIsTheHeaderAlone()
    {
        QFETCH(bool, imminent);
        QFETCH(QString, file);
        QFETCH(int, headers);
        // On 15 March the only record, 1 December with a notice of 1, is neither imminent nor on
        // the calendar day, so both grids are empty.
        writeArchive(QStringLiteral("2026"), {{QStringLiteral("01/12/2026"), "09:30", "1"}});
        QStringList opened;
        // The handler records the exported file instead of opening it, and is cleared once the
        // export has run.
        Opener::setHandler([&opened](const QString &target) { opened.append(target); return true; });
        std::unique_ptr<GridWindow> list;
        // The list is built directly, not through the alert's buttons, so no modal hook is needed.
        if (imminent)
            list = std::make_unique<TfrmExpImminenti>(frmScadenze);
        else
            list = std::make_unique<TfrmExpGiornaliere>(frmScadenze);
        list->show();
        QCOMPARE(list->grid()->rowCount(), 0);
        QTest::mouseClick(list->cmdEsporta, Qt::LeftButton);
        Opener::setHandler({});

        const QByteArray bytes = readFileBytes(m_folder->file(file));
        // A single table row means only the header row was written.
        QCOMPARE(bytes.count("<tr>"), 1);
        // Each exported header cell is bold with a width, so this counts the headers.
        QCOMPARE(bytes.count("font-weight: bold;\" width="), headers);
        QVERIFY(bytes.contains("width=200 sdnum=\"1040;0;@\">Codice fiscale</td>"));
        QCOMPARE(bytes.contains("width=250 sdnum=\"1040;0;@\">Impegno assolto</td>"), !imminent);
        QVERIFY(!bytes.contains(">N.</td>"));
        QCOMPARE(opened, QStringList({m_folder->file(file)}));
    }

    void helpTopics_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("alert window") << "scadenze" << "Applicazione Visualizzazione termario." << 6;
        QTest::newRow("period lists") << "expscadenze" << "Visualizzazione scadenze e appuntamenti." << 5;
        QTest::newRow("cost summary") << "riepcosti" << "Applicazione Riepilogo scadenze." << 4;
    }
    void helpTopics()
    {
        QFETCH(QString, topic);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        // Each topic's title and paragraph count come from helpTopic, checked against the table
        // rows above.
        const HelpTopic help = helpTopic(topic);
        QCOMPARE(help.title, title);
        QCOMPARE(help.paragraphs.size(), paragraphs);
    }

    void helpButtonsShowTheirTopics()
    {
        QStringList shown;
        // The shower records each requested topic instead of displaying help.
        Help::setShower([&shown](QWidget *, const QString &topic) { shown.append(topic); });
        QTest::mouseClick(frmScadenze->imgGuida, Qt::LeftButton);
        // The month list's help button is checked on a list built directly, with the alert window
        // as its parent.
        TfrmExpMensili list(frmScadenze);
        QTest::mouseClick(list.cmdGuida, Qt::LeftButton);
        QCOMPARE(shown, QStringList({"scadenze", "expscadenze"}));
    }
};

QTEST_MAIN(TestAlertWindow)
#include "tst_alertwindow.moc"
