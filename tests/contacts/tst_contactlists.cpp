// The contact register's list and grid windows (the search and picker, the re-contact list and
// the export) on small contact files in a temporary data folder, driven through their controls.
#include "support/TestSupport.h"

#include "common/Cp1252.h"
#include "common/Help.h"
#include "common/Opener.h"
#include "common/RecordFile.h"
#include "contacts/Clienti.h"
#include "contacts/ContactList.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/TrovaClienti.h"
#include "deadlines/Termario.h"
#include "monitoring/MenuRiepCosti.h"
#include "shell/HelpTopics.h"
#include "shell/Windows.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

using F = ContattoField;
using Contact = QList<std::pair<ContattoField, QString>>;

// Builds a record from the field and value pairs and returns exactly TContatto::Size bytes of it,
// so records joined one after another line up at multiples of Size; fields not listed keep what a
// default TContatto holds.
QByteArray stored(const Contact &contact)
{
    TContatto record;
    for (const auto &[field, value] : contact)
        record.set(field, value);
    return QByteArray(record.data(), TContatto::Size);
}

// The name each line begins with, in the list's order.
QStringList namesOf(const QStringList &lines)
{
    // Takes the first 26 characters of each line, the width of the name segment, and trims them:
    // "Rossi Mario" padded with 15 blanks gives "Rossi Mario".
    QStringList names;
    for (const QString &line : lines)
        names.append(line.left(26).trimmed());
    return names;
}

// Makes the row current and selected, then double-clicks the centre of its rectangle in the
// viewport, as a user picking that line would.
void doubleClickRow(ListWindow &window, int row)
{
    const QModelIndex index = window.lstRecords->model()->index(row, 0);
    window.lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    QTest::mouseDClick(window.lstRecords->viewport(), Qt::LeftButton, {},
                       window.lstRecords->visualRect(index).center());
}

// The header cells of a spreadsheet export, as "title width".
QStringList exportHeaders(const QString &text)
{
    // Captures the width digits and the cell text up to the next '<', so entity-escaped text stays
    // escaped; a header "Note" of width 300 gives "Note 300".
    static const QRegularExpression header(QStringLiteral("font-weight: bold;\" width=(\\d+)[^>]*>([^<]*)</td>"));
    QStringList headers;
    for (const QRegularExpressionMatch &match : header.globalMatch(text))
        headers.append(match.captured(2) + u' ' + match.captured(1));
    return headers;
}

// The data rows of a spreadsheet export, each as its list of cell texts.
QList<QStringList> exportRows(const QString &text)
{
    // Matches only cells carrying this number format; the text is taken as written, with entities
    // such as "&amp;" left escaped, and an empty cell gives an empty string.
    static const QRegularExpression cell(QStringLiteral("sdnum=\"1040;0;@\">([^<]*)</td>"));
    QList<QStringList> rows;
    // The first piece is the text before any row and the second is the header row, so mid(2) keeps
    // only data rows; a row of 25 empty cells still gives 25 empty strings.
    for (const QString &row : text.split(QStringLiteral("<tr>")).mid(2)) {
        QStringList cells;
        for (const QRegularExpressionMatch &match : cell.globalMatch(row))
            cells.append(match.captured(1));
        rows.append(cells);
    }
    return rows;
}

}  // namespace

// Each test function, and each of its data rows, gets a fresh data folder, a fresh message
// recorder and freshly created shared windows (frmClienti, frmTermario, frmMenuRiepCosti), so no
// state carries between rows.
class TestContactLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataFolder> m_folder;
    // Collects the notices the code under test shows; tests compare its whole list, so an
    // unexpected extra notice fails them as well.
    std::unique_ptr<MessageRecorder> m_messages;

    // The file lives in the per-test folder and is missing until a test writes it, which the tests
    // on a missing file rely on.
    QString contactFile() const { return m_folder->file(QStringLiteral("Contatti.pro")); }

    // Overwrites the file with one record per contact in list order, so the n-th contact becomes
    // record number n, counted from 1, as the expected "2" and "3" positions show.
    void writeContacts(const QList<Contact> &contacts)
    {
        QByteArray bytes;
        for (const Contact &contact : contacts)
            bytes += stored(contact);
        writeFileBytes(contactFile(), bytes);
    }

    // Opens the window with frmClienti as its constructor argument and waits until it is active;
    // failing that only warns, and the focus checks made later by some tests then show the
    // problem.
    template <typename Window>
    std::unique_ptr<Window> opened()
    {
        auto window = std::make_unique<Window>(frmClienti);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        return window;
    }

    // A search opened with `flag`, run with the criteria given as box name and text.
    std::unique_ptr<TfrmTrovaClienti> searched(const QList<std::pair<QString, QString>> &criteria,
                                               const QString &flag = QStringLiteral("clienti"))
    {
        auto window = opened<TfrmTrovaClienti>();
        // The flag in lblMemory decides where a picked contact is handed back, so it is set before
        // "Cerca" is pressed and before any double-click.
        window->lblMemory->setText(flag);
        for (const auto &[box, text] : criteria)
            window->findChild<QLineEdit *>(box)->setText(text);
        // The click runs the search before returning, so the window handed back already shows its
        // results.
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
        return window;
    }

private slots:
    // Creates the shared windows after the folder and recorder exist, so whatever they set up
    // finds both in place.
    void init()
    {
        m_folder = std::make_unique<TempDataFolder>();
        m_messages = std::make_unique<MessageRecorder>();
        createWindows();
    }

    // Tears down in the reverse order of init: windows first, then the recorder, then the folder.
    void cleanup()
    {
        destroyWindows();
        m_messages.reset();
        m_folder.reset();
    }

    // Data rows pair box names with their texts position by position; "found" is the expected list
    // of names in the window's order, which is by name, not file order.
    void searchCountsTheCriteriaInUse_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("found");
        // The file holds Rossi, Bianchi, Verdi in that order; with no criterion all three come
        // back sorted by name.
        QTest::newRow("no criterion: every contact, by name")
            << QStringList() << QStringList() << QStringList({"Bianchi Anna", "Rossi Mario", "Verdi Luca"});
        QTest::newRow("capitals") << QStringList({"txtCliente"}) << QStringList({"ROSSI"})
                                  << QStringList({"Rossi Mario"});
        // The stored name has no blank after it, so "Rossi Mario " with its trailing blank finds
        // nothing.
        QTest::newRow("a blank after the text never matches a field ending with it")
            << QStringList({"txtCliente"}) << QStringList({"Rossi Mario "}) << QStringList();
        QTest::newRow("name and municipality, both occur")
            << QStringList({"txtCliente", "txtComuneRes"}) << QStringList({"rossi", "torino"})
            << QStringList({"Rossi Mario"});
        // Every criterion in use must match: "rossi" matches but "milano" is not Rossi's
        // municipality, so no contact is found.
        QTest::newRow("name and municipality, one occurs")
            << QStringList({"txtCliente", "txtComuneRes"}) << QStringList({"rossi", "milano"}) << QStringList();
        // As empty as no criterion: it neither counts nor stands in for the name.
        QTest::newRow("a note criterion of blanks only")
            << QStringList({"txtCliente", "txtNote"}) << QStringList({"verdi", " "})
            << QStringList({"Verdi Luca"});
        QTest::newRow("the tenth criterion") << QStringList({"txtNote"}) << QStringList({"nuovo"})
                                             << QStringList({"Verdi Luca"});
    }
    // Checks the panels and focus before and after the search, the list, the counter of criteria
    // and the summary line.
    void searchCountsTheCriteriaInUse()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, found);
        // The notes differ so that "nuovo" in the note box matches only Verdi's "Nuovo", whatever
        // the letter case.
        writeContacts({{{F::Cliente, "Rossi Mario"}, {F::ComuneRes, "Torino"}, {F::Note, "Cliente storico"}},
                       {{F::Cliente, "Bianchi Anna"}, {F::ComuneRes, "Torino"}, {F::Note, "Nessuna"}},
                       {{F::Cliente, "Verdi Luca"}, {F::ComuneRes, "Milano"}, {F::Note, "Nuovo"}}});
        auto window = opened<TfrmTrovaClienti>();
        // Before a search only the start panel shows and the name box has focus.
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), window->txtCliente);
        for (qsizetype i = 0; i < boxes.size(); ++i)
            window->findChild<QLineEdit *>(boxes.at(i))->setText(texts.at(i));
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);

        QCOMPARE(namesOf(window->lines()), found);
        // The counter counts boxes filled with more than a single blank: two boxes with one of
        // them " " give 1, and no boxes give 0.
        QCOMPARE(window->lblConta->text(), QString::number(boxes.size() - texts.count(" ")));
        QCOMPARE(window->lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
        QVERIFY(window->panContainer->isVisible());
        QVERIFY(!window->panAvvio->isVisible());
        // After a search the results panel replaces the start panel and focus moves to the
        // find-in-list box.
        QCOMPARE(QApplication::focusWidget(), window->txtTrova);
        QVERIFY(m_messages->messages.isEmpty());
    }

    // A file written elsewhere may store blanks around a name: the criteria see them.
    void searchComparesTheStoredText()
    {
        // storeUntrimmed keeps the leading blank that set() would not store, reproducing a file
        // written by another program.
        TContatto spaced;
        storeUntrimmed(spaced, F::Cliente, " Neri Ada");
        // The spaced record is record 1 and "Neri Adamo" is record 2.
        writeFileBytes(contactFile(), QByteArray(spaced.data(), TContatto::Size) + stored({{F::Cliente, "Neri Adamo"}}));
        // " neri", with its blank, matches " Neri Ada" but not "Neri Adamo", which has no blank
        // before the surname; the listed name comes out trimmed.
        auto window = searched({{QStringLiteral("txtCliente"), QStringLiteral(" neri")}});
        QCOMPARE(namesOf(window->lines()), QStringList({"Neri Ada"}));
    }

    // Return moves focus to the next criterion box, and each box's highlight frame shows only
    // while that box has focus.
    void criteriaChainOnReturnWithTheirFrames()
    {
        auto window = opened<TfrmTrovaClienti>();
        auto *frame = window->findChild<QFrame *>(QStringLiteral("effCliente"));
        QVERIFY(frame && frame->isVisible());
        QTest::keyClick(window->txtCliente, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->txtComuneRes);
        QVERIFY(!frame->isVisible());
        // txtNote is last in the chain, so its Return wraps back to the name box.
        window->txtNote->setFocus();
        QTest::keyClick(window->txtNote, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->txtCliente);
    }

    // Searching with no file creates it with size 0 and lists nothing; find-in-list on that empty
    // list then shows a notice.
    void searchOfAMissingFileCreatesItEmpty()
    {
        auto window = searched({});
        QVERIFY(QFile::exists(contactFile()));
        QCOMPARE(QFileInfo(contactFile()).size(), 0);
        QCOMPARE(window->lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QTest::mouseClick(window->btnTrova, Qt::LeftButton);
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice,
                                          "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
    }

    void searchThatCannotReadStaysOnItsCriteria()
    {
        // A folder at the file's path makes the file impossible to read as records.
        QDir().mkpath(contactFile());  // a folder where the contact file should be
        // The failed read gives exactly one notice; the start panel stays, the wait label stays
        // shown, and the counter was already set to 1 before the read.
        auto window = searched({{"txtCliente", "rossi"}});
        QCOMPARE(m_messages->messages, QList<RecordedMessage>({{MsgKind::Notice, Messages::archiveAccessText()}}));
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(window->lblAttendere->isVisible());  // shown by the press on "Cerca", left shown
        QCOMPARE(window->lblConta->text(), QStringLiteral("1"));
    }

    // Each flag writes into its own window, and only there.
    void pickerHandsBackByItsFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("target");  // "", "clienti", "termario" or "riepilogo"
        QTest::newRow("contact editor") << "clienti" << "clienti";
        QTest::newRow("deadline editor") << "termario" << "termario";
        QTest::newRow("cost summary") << "riepilogo" << "riepilogo";
        // The flag is trimmed before the comparison, but letter case counts, and "lblMemory", the
        // label's design-time text, selects no window.
        QTest::newRow("compared trimmed") << " termario " << "termario";
        QTest::newRow("letter case counts") << "Clienti" << "";
        QTest::newRow("design text") << "lblMemory" << "";
    }
    void pickerHandsBackByItsFlag()
    {
        QFETCH(QString, flag);
        QFETCH(QString, target);
        // 250 characters ending in '!', so any cut of the issues field would drop the '!' and fail
        // the comparison.
        const QString issues = QString(249, u'q') + u'!';
        // Rossi Mario is record 2; every field set here has a place it should reach in one of the
        // three target windows.
        writeContacts({{{F::Cliente, "Bianchi Anna"}},
                       {{F::Cliente, "Rossi Mario"}, {F::CodFisc, "RSSMRA80A01L219X"}, {F::Zona, "Centro"},
                        {F::Questioni, issues}, {F::TelCel, "333 1234567"}, {F::Recapito, "Cellulare"},
                        {F::File01, "/home/studio/contratto.pdf"}, {F::Ricontatta, "Sì"}}});
        // Preset values that a hand-back must leave alone: only the contact fields of the deadline
        // editor are written.
        frmTermario->lblPosizione->setText(QStringLiteral("7"));
        frmTermario->txtDettagli->setText(QStringLiteral("Rata mutuo"));
        auto window = searched({{"txtCliente", "rossi"}}, flag);
        QCOMPARE(window->lines().size(), 1);
        // Any double-click on a row closes the picker, whatever the flag selects.
        doubleClickRow(*window, 0);
        QVERIFY(!window->isVisible());

        // At most one window receives data; the others keep their empty fields.
        const bool toContacts = target == "clienti", toDeadline = target == "termario";
        // The contact editor receives the record number, the name, the full 250-character issues
        // text and the first attachment taken from File01.
        QCOMPARE(frmClienti->lblPosizione->text(), toContacts ? QStringLiteral("2") : QString());
        QCOMPARE(frmClienti->txtCliente->text(), toContacts ? QStringLiteral("Rossi Mario") : QString());
        QCOMPARE(frmClienti->txtQuestioni->text(), toContacts ? issues : QString());
        QCOMPARE(frmClienti->attachments()[0].file, toContacts ? QStringLiteral("/home/studio/contratto.pdf") : QString());

        // The deadline editor maps name to payer, tax code to tax code, Zona to txtNumTessera, the
        // issues to txtCarica, the mobile number and the preferred contact.
        const QStringList deadline = {frmTermario->txtPagatore->text(), frmTermario->txtCodFisc->text(),
                                      frmTermario->txtNumTessera->text(), frmTermario->txtCarica->text(),
                                      frmTermario->txtTelCel->text(), frmTermario->txtRecapito->text()};
        QCOMPARE(deadline, toDeadline ? QStringList({"Rossi Mario", "RSSMRA80A01L219X", "Centro", issues,
                                                     "333 1234567", "Cellulare"})
                                      : QStringList(6, QString()));
        // The rest of the deadline editor stays as it was.
        QCOMPARE(frmTermario->lblPosizione->text(), QStringLiteral("7"));
        QCOMPARE(frmTermario->txtDettagli->text(), QStringLiteral("Rata mutuo"));

        // The cost summary receives the name alone.
        QCOMPARE(frmMenuRiepCosti->txtCliente->text(), target == "riepilogo" ? QStringLiteral("Rossi Mario") : QString());
    }

    // A flag runs the routine its window gave, with the contact and its record number, and
    // only while that window lives. The routine runs once the contact file is closed: it may
    // open the file itself.
    void pickerRunsTheRoutineGivenForItsFlag()
    {
        // Rossi Mario is record 2, so the routine must report number 2.
        writeContacts({{{F::Cliente, "Bianchi Anna"}}, {{F::Cliente, "Rossi Mario"}}});
        QStringList picked;
        // The routine stays registered only while this object lives; resetting it below switches
        // the routine off.
        auto receiver = std::make_unique<QObject>();
        // Opening the file from inside the routine fails with ArchiveError only if the picker
        // still holds it open, and that case is recorded instead of the pick.
        setContactHandBack("prova", receiver.get(), [&picked](const TContatto &contact, qint64 number) {
            try {
                RecordFile file(TContatto::Size);
                ApriArchivio(file, contactFilePath());
            } catch (const ArchiveError &) {
                picked << QStringLiteral("the contact file was still open");
                return;
            }
            picked << contact.get(F::Cliente) + QStringLiteral(" n. ") + QString::number(number);
        });
        // A registered flag runs its routine instead of writing the editors, so frmClienti keeps
        // an empty position.
        auto window = searched({{"txtCliente", "rossi"}}, QStringLiteral("prova"));
        doubleClickRow(*window, 0);
        QCOMPARE(picked, QStringList{"Rossi Mario n. 2"});
        QCOMPARE(frmClienti->lblPosizione->text(), QString());

        // With the receiver gone the flag no longer selects anything: the picker still closes but
        // the routine is not run, so "picked" keeps its single entry.
        receiver.reset();
        window = searched({{"txtCliente", "rossi"}}, QStringLiteral("prova"));
        doubleClickRow(*window, 0);
        QVERIFY(!window->isVisible());
        QCOMPARE(picked.size(), 1);
    }

    // Two records give the same line: both are handed back in file order, so the later one
    // remains, also when the criteria did not find it; its flag, neither "Sì" nor "No", leaves
    // the check box as the earlier one set it.
    void pickerHandsBackTheLastRecordWithTheLine()
    {
        // Records 1 and 3 give the same line, because municipality and attachment are not part of
        // it; only records 1 and 2 live in Torino.
        writeContacts({{{F::Cliente, "Rossi Mario"}, {F::ComuneRes, "Torino"}, {F::File01, "primo.pdf"},
                        {F::Ricontatta, "Sì"}},
                       {{F::Cliente, "Bianchi Anna"}, {F::ComuneRes, "Torino"}},
                       {{F::Cliente, "Rossi Mario"}, {F::ComuneRes, "Milano"}, {F::File01, "terzo.pdf"}}});
        // Unchecked first, so a checked box can only come from a handed-back record.
        frmClienti->chkRicontatta->setChecked(false);
        auto window = searched({{"txtComuneRes", "Torino"}});
        QCOMPARE(namesOf(window->lines()), QStringList({"Bianchi Anna", "Rossi Mario"}));
        // Row 1 is Rossi; records 1 and 3 are both handed back in file order, so record 3's
        // position, municipality and attachment remain, and record 1's "Sì" leaves the box
        // checked.
        doubleClickRow(*window, 1);
        QVERIFY(!window->isVisible());
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(frmClienti->txtComuneRes->text(), QStringLiteral("Milano"));
        QCOMPARE(frmClienti->attachments()[0].file, QStringLiteral("terzo.pdf"));
        QVERIFY(frmClienti->chkRicontatta->isChecked());
    }

    // With one row listed, the bottom-left corner of the viewport lies below it, so the
    // double-click hits no row and nothing is selected.
    void doubleClickWithNothingSelectedOnlyCloses()
    {
        writeContacts({{{F::Cliente, "Rossi Mario"}}});
        auto window = searched({});
        QTest::mouseDClick(window->lstRecords->viewport(), Qt::LeftButton, {},
                           window->lstRecords->viewport()->rect().bottomLeft() + QPoint(5, -5));
        QVERIFY(!window->isVisible());
        QCOMPARE(frmClienti->lblPosizione->text(), QString());
    }

    void openingTheSearchWritesItsFlag()
    {
        QString seen;
        // Intercepts the modal run: it reads the flag the window was opened with and rejects the
        // dialog so the test can go on.
        ModalHook hook([&seen](QDialog *window) {
            seen = static_cast<TfrmTrovaClienti *>(window)->lblMemory->text();
            return int(QDialog::Rejected);
        });
        // The flag passed here must already be in lblMemory when the window runs modally.
        openContactSearch(frmTermario, QStringLiteral("termario"));
        QCOMPARE(seen, QStringLiteral("termario"));
    }

    // Only the two records whose flag is exactly "Sì" are listed; "No", a missing flag and the
    // unaccented "Si" are left out.
    void recontactListShowsFlaggedContactsWithTheirIssues()
    {
        // 26 characters plus 224 'x' make 250, the whole issues text the line must carry from
        // character 116 on.
        const QString issues = QStringLiteral("Richiamare per il rinnovo ") + QString(224, u'x');
        writeContacts({{{F::Cliente, "Rossi Mario"}, {F::Questioni, "Preventivo"}, {F::Note, "nota"},
                        {F::Ricontatta, "Sì"}},
                       {{F::Cliente, "Bianchi Anna"}, {F::Ricontatta, "No"}},
                       {{F::Cliente, "Neri Paolo"}},
                       {{F::Cliente, "Gialli Ugo"}, {F::Ricontatta, "Si"}},
                       {{F::Cliente, "Azzurri Eva"}, {F::Questioni, issues}, {F::Ricontatta, "Sì"}}});
        // Opening the re-contact list clears the stored previous search.
        TfrmRicontatta::LastSearch = QStringLiteral("vecchia ricerca");
        auto window = opened<TfrmRicontatta>();
        QCOMPARE(TfrmRicontatta::LastSearch, QString());
        QCOMPARE(QApplication::focusWidget(), window->txtTrova);
        // Listed by name, whatever their file order.
        QCOMPARE(namesOf(window->lines()), QStringList({"Azzurri Eva", "Rossi Mario"}));
        QCOMPARE(window->lines().at(0).mid(115), issues);
        QCOMPARE(window->lines().at(1).mid(115), QStringLiteral("Preventivo"));
        QVERIFY(m_messages->messages.isEmpty());
    }

    // The listed contact and a later, unflagged one give the same line: the later one is loaded.
    void recontactDoubleClickLoadsTheLastEqualContact()
    {
        // Both records give the same line because Desc01 and the flag are not part of it; the
        // later one, though flagged "No", is the one loaded.
        writeContacts({{{F::Cliente, "Rossi Mario"}, {F::Questioni, "Preventivo"}, {F::Ricontatta, "Sì"}},
                       {{F::Cliente, "Rossi Mario"}, {F::Questioni, "Preventivo"}, {F::Ricontatta, "No"},
                        {F::Desc01, "secondo"}}});
        auto window = opened<TfrmRicontatta>();
        QCOMPARE(window->lines().size(), 1);
        doubleClickRow(*window, 0);
        QVERIFY(!window->isVisible());
        QCOMPARE(frmClienti->lblPosizione->text(), QStringLiteral("2"));
        QCOMPARE(frmClienti->attachments()[0].description, QStringLiteral("secondo"));
    }

    // A missing file gives an empty list, and find-in-list on it shows the same notice the search
    // does.
    void recontactListOfAMissingFileIsEmpty()
    {
        auto missing = opened<TfrmRicontatta>();
        QVERIFY(missing->lines().isEmpty());
        QCOMPARE(QFileInfo(contactFile()).size(), 0);
        QTest::mouseClick(missing->btnTrova, Qt::LeftButton);
        QCOMPARE(m_messages->messages,
                 QList<RecordedMessage>({{MsgKind::Notice,
                                          "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
    }

    // The re-contact list and the export grid say so, as the search does, and open empty.
    void unreadableContactFileIsReported_data()
    {
        // "grid" picks the export window instead of the re-contact list; "fifo" puts a named pipe
        // at the file's path instead of a folder.
        QTest::addColumn<bool>("grid");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("re-contact list, a folder") << false << false;
        QTest::newRow("re-contact list, a pipe") << false << true;
        QTest::newRow("export grid, a folder") << true << false;
        QTest::newRow("export grid, a pipe") << true << true;
    }
    void unreadableContactFileIsReported()
    {
        QFETCH(bool, grid);
        QFETCH(bool, fifo);
        // The pipe is made with owner-only permissions; any failure to create it fails the test
        // before a window opens.
        if (fifo)
            QVERIFY(mkfifo(QFile::encodeName(contactFile()).constData(), 0600) == 0);
        else
            QVERIFY(QDir().mkpath(contactFile()));
        if (grid) {
            auto window = opened<TfrmExpClienti>();
            // The grid falls back to its blank rows, GridModel::EmptyRows of them.
            QCOMPARE(window->grid()->rowCount(), GridModel::EmptyRows);
        } else {
            auto window = opened<TfrmRicontatta>();
            QVERIFY(window->lines().isEmpty());
        }
        QCOMPARE(m_messages->messages, QList<RecordedMessage>({{MsgKind::Notice, Messages::archiveAccessText()}}));
    }

    void exportGridShowsTheContactsInFileOrder()
    {
        // Without a file the grid still shows 10 rows, all blank.
        auto empty = opened<TfrmExpClienti>();
        QCOMPARE(empty->grid()->rowCount(), 10);
        QCOMPARE(empty->grid()->cell(0, 0), QString());

        writeContacts({{{F::Cliente, "Verdi Luca"}, {F::ComuneNasc, "Napoli"}, {F::ProvNasc, "NA"},
                        {F::ComuneRes, "Roma"}, {F::Sesso, "M"}, {F::CapRes, "00100"}},
                       {{F::Cliente, "Bianchi Anna"}, {F::Note, "Nota"}, {F::Ricontatta, "Sì"}},
                       {{F::Cliente, "Rossi Mario"}, {F::Iban, "IT60X0542811101000000123456"}}});
        auto window = opened<TfrmExpClienti>();
        GridModel *grid = window->grid();
        QCOMPARE(grid->rowCount(), 3);
        // Column 0 holds the record number and the 25 columns after it hold the fields, the same
        // 25 the export writes.
        QCOMPARE(grid->columnCount(), 26);
        QCOMPARE(grid->columns().at(3).header, QStringLiteral("Comune / Stato estero di nascita"));
        QCOMPARE(grid->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(grid->cell(0, 1), QStringLiteral("Verdi Luca"));
        // Birthplace joins municipality and province with a blank, so a record with neither gives
        // a lone " ".
        QCOMPARE(grid->cell(0, 3), QStringLiteral("Napoli NA"));
        QCOMPARE(grid->cell(0, 6), QStringLiteral("Roma "));  // no province: the blank stays
        QCOMPARE(grid->cell(1, 3), QStringLiteral(" "));
        QCOMPARE(grid->cell(1, 25), QStringLiteral("Nota"));
        QCOMPARE(grid->cell(2, 0), QStringLiteral("3"));
        QCOMPARE(grid->cell(2, 17), QStringLiteral("IT60X0542811101000000123456"));
        // Collects the editable columns by name in column order; all other columns refuse edits.
        QStringList editable;
        for (const GridColumn &column : grid->columns())
            if (column.editable)
                editable.append(column.name);
        QCOMPARE(editable, QStringList({"colComuneRes", "colPartitaIva", "colScadeCarta", "colIban", "colDocumento",
                                        "colOccupazione", "colTitoli", "colQuestioni", "colNote"}));
    }

    // An edit lives in the grid and in its export, never in the contact file.
    void exportWritesTheGridAs25Columns()
    {
        // The name carries '&', '<' and '>' to show that the export escapes them.
        writeContacts({{{F::Cliente, "Verdi & figli <srl>"}, {F::ComuneNasc, "Napoli"}, {F::ComuneRes, "Roma"},
                        {F::Email, "verdi@esempio.it"}},
                       {{F::Cliente, "Bianchi Anna"}, {F::Questioni, "Saldo"}}});
        // Kept to prove that exporting, and editing the grid, leave the contact file byte for byte
        // the same.
        const QByteArray before = readFileBytes(contactFile());
        QStringList handedOver;
        // Records each target handed to the opener instead of opening it, and reports success.
        Opener::setHandler([&handedOver](const QString &target) { handedOver.append(target); return true; });
        auto window = opened<TfrmExpClienti>();
        // The name column is not editable and refuses the value; the note column, column 25,
        // accepts it.
        QVERIFY(!window->grid()->setData(window->grid()->index(1, 1), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(window->grid()->setData(window->grid()->index(1, 25), QStringLiteral("Richiamare"), Qt::EditRole));
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        Opener::setHandler({});

        // The export goes to Contatti.xls next to the contact file and is read back as
        // Windows-1252.
        const QString file = m_folder->file(QStringLiteral("Contatti.xls"));
        const QString text = Cp1252::decode(readFileBytes(file));
        QVERIFY(text.contains(QStringLiteral("Riepilogo Contatti")));
        // The record-number column is left out: 25 headers, each with its width.
        QCOMPARE(exportHeaders(text),
                 QStringList({"Cognome e nome contatto 250", "Data di nascita 200", "Comune di nascita 250",
                              "Recapito preferenziale 250", "Indirizzo di residenza 300", "Comune di residenza 250",
                              "Modalità di pagamento 250", "Tel. casa 250", "Tel. ufficio 250", "Tel. cellulare 250",
                              "Fax 250", "E-mail 250", "Codice fiscale 250", "Partita IVA 250",
                              "Carta di credito n. 300", "Scadenza 150", "IBAN 300", "Estremi documento 280",
                              "Occupazione 250", "Stato civile 250", "Titoli e qualifiche 280",
                              "Prodotti e servizi di interesse 300", "Zona 250", "Questioni in sospeso 300",
                              "Note 300"}));
        const QList<QStringList> rows = exportRows(text);
        QCOMPARE(rows.size(), 2);
        // Export cell i holds grid column i + 1; the empty strings stand for cells exported with
        // no text.
        QStringList first(25), second(25);
        first[0] = QStringLiteral("Verdi &amp; figli &lt;srl&gt;"), first[2] = QStringLiteral("Napoli");
        // "Roma" is exported without the trailing blank the grid shows when no province is given.
        first[5] = QStringLiteral("Roma"), first[11] = QStringLiteral("verdi@esempio.it");
        second[0] = QStringLiteral("Bianchi Anna"), second[23] = QStringLiteral("Saldo");
        // The grid edit appears in the export even though the file was never changed.
        second[24] = QStringLiteral("Richiamare");
        QCOMPARE(rows.at(0), first);
        QCOMPARE(rows.at(1), second);
        QCOMPARE(readFileBytes(contactFile()), before);
        // The opener receives exactly one target, the export file.
        QCOMPARE(handedOver, QStringList({file}));
    }

    // An empty file still exports the grid's 10 blank rows, each with 25 empty cells.
    void exportOfAnEmptyFileWritesTenEmptyRows()
    {
        auto window = opened<TfrmExpClienti>();
        QTest::mouseClick(window->cmdEsporta, Qt::LeftButton);
        const QList<QStringList> rows = exportRows(Cp1252::decode(readFileBytes(m_folder->file("Contatti.xls"))));
        QCOMPARE(rows, QList<QStringList>(10, QStringList(25)));
    }

    void exportHelpHasItsTopic()
    {
        // The topic "expclienti" is looked up directly, then through the window's help button.
        const HelpTopic topic = helpTopic(QStringLiteral("expclienti"));
        QCOMPARE(topic.title, QStringLiteral("Esportazione archivio contatti in Microsoft Excel."));
        QCOMPARE(topic.paragraphs.size(), 3);
        QString shown;
        // Records the topic name instead of showing help.
        Help::setShower([&shown](QWidget *, const QString &name) { shown = name; });
        auto window = opened<TfrmExpClienti>();
        QTest::mouseClick(window->cmdGuida, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("expclienti"));
    }
};

// Creates the application and runs every private slot in order; the moc include is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestContactLists)
#include "tst_contactlists.moc"
