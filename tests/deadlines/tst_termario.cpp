// The deadline editor driven as a user drives it: keys and clicks on the real window, message
// boxes recorded, the archive in a temporary data folder and its bytes read back.
#include "support/EditorTest.h"

#include "common/Modal.h"
#include "deadlines/Scadenza.h"
#include "deadlines/Termario.h"
#include "shell/HelpTopics.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

// Byte length of one stored record. The archive is these records laid end to end, so record n
// starts at (n - 1) * RecordSize. The last field the layout test checks starts at 1625 and takes 3
// bytes, ending exactly at 1628.
constexpr int RecordSize = 1628;

// Information text recorded when a save appends a new record. An overwrite of a record already in
// the archive reports a different text.
const QString kSaved = QStringLiteral("La scheda corrente è stata salvata in archivio.");

// Builds the warning for a missing or badly formed box. For example, required("il mese della
// scadenza") ends in "...indicare il mese della scadenza." with a closing period added.
QString required(const QString &what)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + what + u'.';
}

// A stored record built field by field (fixtures for navigation and loading).
QByteArray storedRecord(const QList<std::pair<ScadenzaField, QString>> &fields)
{
    // Encodes one record from the listed fields; a field that is not listed is left as the record
    // type leaves it.
    return recordBytes<TScadenza>(fields);
}

// A complete valid record (10 March 2026, both flags "No") that differs only in its reason.
// Records in a multi-record archive can then be told apart by what txtDettagli shows after
// navigation.
QByteArray recordWithReason(const QString &dettagli)
{
    return storedRecord({{ScadenzaField::Giorno, QStringLiteral("10")},
                         {ScadenzaField::Mese, QStringLiteral("Marzo")},
                         {ScadenzaField::Anno, QStringLiteral("2026")},
                         {ScadenzaField::Dettagli, dettagli},
                         {ScadenzaField::DaConfermare, QStringLiteral("No")},
                         {ScadenzaField::Effettuata, QStringLiteral("No")}});
}

// A text field read straight from the bytes: the length byte, then that many bytes. The test
// texts use only characters that Windows-1252 and Latin-1 encode alike.
QString fieldAt(const QByteArray &record, int offset, int capacity)
{
    // Each text field takes one length byte plus capacity bytes; for example, the day sits at
    // offset 0 with capacity 2, so the month starts at 3. The length is clamped to the capacity,
    // so an oversized length byte cannot spill the read into the next field.
    const int length = std::min(int(uchar(record.at(offset))), capacity);
    // Decodes one byte per character, which matches the archive only for the characters the
    // comment above allows.
    return QString::fromLatin1(record.mid(offset + 1, length));
}

}  // namespace

// Each private slot is one Qt Test case on the deadline window. The EditorTest helpers click,
// record messages and read files, and init and cleanup rebuild the windows around every case.
class TestTermario : public EditorTest {
    Q_OBJECT

    QString archive() const { return m_folder->file(QStringLiteral("2026.ter")); }
    // Shorthand for frmTermario, the window under test, which init recreates before each case.
    TfrmTermario *w() const { return frmTermario; }

    // Selects the item whose text matches exactly. findText returns -1 when nothing matches, which
    // leaves no current item and makes the QVERIFY fail. That QVERIFY only returns from this
    // helper, so the failure is recorded but the calling test keeps running.
    static void pick(QComboBox *box, const QString &item)
    {
        box->setCurrentIndex(box->findText(item));
        QVERIFY(box->currentIndex() >= 0);
    }

    // The least a record needs to be saved.
    void fillRequired()
    {
        // Fills the seven boxes that the save checks require, so the save passes with date
        // 15/03/2026 and time 09:30. The year comes from lblAnno, which init sets.
        pick(w()->txtGiorno, QStringLiteral("15"));
        pick(w()->txtMese, QStringLiteral("Marzo"));
        pick(w()->txtOreApp, QStringLiteral("09"));
        pick(w()->txtMinutiApp, QStringLiteral("30"));
        w()->txtAvviso->setText(QStringLiteral("7"));
        w()->txtDettagli->setText(QStringLiteral("Rinnovo polizza"));
        w()->txtPagatore->setText(QStringLiteral("Rossi Mario"));
    }

    // number is 1-based, as lblPosizione shows it; for example, number 3 reads the 1628 bytes
    // starting at offset 3256. mid gives a shorter or empty array when the file does not reach
    // that far.
    QByteArray storedRecordAt(int number) const
    {
        return readFileBytes(archive()).mid((number - 1) * RecordSize, RecordSize);
    }

private slots:
    // Each test starts the window set afresh, with the editor pointed at 2026 as the year
    // prompt leaves it.
    void init()
    {
        // The file and year labels are set before the window is shown, so the show and every later
        // save or navigation use the temporary 2026 archive.
        createEditorWindows();
        w()->lblFile->setText(archive());
        w()->lblAnno->setText(QStringLiteral("2026"));
        showEditor(w());
    }

    // Tearing the windows down here lets the next init start from fresh widgets rather than from
    // the last case's screen.
    void cleanup() { destroyEditorWindows(); }

    // A fresh editor shows no position, times of "00", an amount of "0,00" and the focus on the
    // day. It does this without creating the archive file.
    void showingStartsANewRecordWithoutOpeningTheArchive()
    {
        QVERIFY(!QFile::exists(archive()));
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->txtOreApp->currentText(), QStringLiteral("00"));
        QCOMPARE(w()->txtMinutiApp->currentText(), QStringLiteral("00"));
        QCOMPARE(w()->txtCosto->text(), QStringLiteral("0,00"));
        QCOMPARE(focusName(), QStringLiteral("txtGiorno"));

        // Showing again drops the record on screen, also one loaded from a full archive.
        const QByteArray three = recordWithReason(QStringLiteral("uno")) + recordWithReason(QStringLiteral("due"))
                                 + recordWithReason(QStringLiteral("tre"));
        // Three 1628-byte records; cmdUltimo then loads the third, so the position reads 3.
        writeFileBytes(archive(), three);
        click(w()->cmdUltimo);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("3"));
        // Ticking the box gives the reset something visible to undo.
        w()->chkEffettuata->setChecked(true);
        w()->hide();
        // Hiding and showing again runs the same start-of-record reset as the first show.
        w()->show();
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->txtDettagli->text(), QString());
        QVERIFY(!w()->chkEffettuata->isChecked());
        // The archive is byte-for-byte unchanged, so the reshow wrote nothing back, not even the
        // ticked box.
        QCOMPARE(readFileBytes(archive()), three);
        QVERIFY(m_messages->messages.isEmpty());
    }

    // The checks run in a fixed order: only the first failure is reported, its box takes the
    // focus and nothing is written.
    void saveChecksInOrder_data()
    {
        // The seven box texts in the order the comment lists, then the year for lblAnno, the
        // expected message, the box that should get the focus and the MsgKind as an int.
        QTest::addColumn<QStringList>("boxes");  // day, month, hour, minutes, notice, reason, name
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("kind");
        // Defaults of a Warning and the year 2026 let most rows give only their inputs, message
        // and focus box.
        const auto row = [](const char *name, QStringList boxes, const QString &message,
                            const char *focus, MsgKind kind = MsgKind::Warning,
                            const char *year = "2026") {
            QTest::newRow(name) << boxes << QString::fromLatin1(year) << message
                                << QString::fromLatin1(focus) << int(kind);
        };
        // Each following row fills one box more than the one before it, so exactly the next check
        // in the order fails.
        row("everything empty", {"", "", "", "", "", "", ""}, required("il giorno della scadenza"), "txtGiorno");
        row("one-digit day", {"5", "", "", "", "", "", ""},
            required("il giorno della scadenza usando due cifre"), "txtGiorno");
        row("month empty", {"05", "", "", "", "", "", ""}, required("il mese della scadenza"), "txtMese");
        row("hour empty", {"05", "Maggio", "", "", "", "", ""}, required("l'ora dell'appuntamento"), "txtOreApp");
        // Empty minutes are reported before a one-digit hour.
        row("minutes empty", {"05", "Maggio", "9", "", "", "", ""},
            required("i minuti dell'ora dell'appuntamento"), "txtMinutiApp");
        // Both time boxes now hold text, so the two-digit rule on the hour is reached first. The
        // next row fixes the hour to "09" and exposes the one-digit minutes.
        row("one-digit hour", {"05", "Maggio", "9", "3", "", "", ""},
            required("l'ora dell'appuntamento usando due cifre"), "txtOreApp");
        row("one-digit minutes", {"05", "Maggio", "09", "3", "", "", ""},
            required("i minuti dell'ora dell'appuntamento usando due cifre"), "txtMinutiApp");
        row("notice empty", {"05", "Maggio", "09", "30", "", "", ""}, required("i giorni di preavviso"), "txtAvviso");
        // A single space counts as empty, so the reason check trims before testing. The next row
        // shows the same for two spaces in the name.
        row("reason empty", {"05", "Maggio", "09", "30", "7", " ", ""},
            required("la causale della scadenza o appuntamento"), "txtDettagli");
        row("name empty", {"05", "Maggio", "09", "30", "7", "Causale", "  "},
            required("il nome del contatto"), "txtPagatore");
        // Every box is filled but "Mayo" is no month in the list, so only the month-list check
        // fails. It has its own two-paragraph text rather than required().
        row("not a month", {"05", "Mayo", "09", "30", "7", "Causale", "Rossi"},
            QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                           "Per poter salvare la scheda è necessario indicare una data valida."),
            "txtMese");
        // Shared tail of both impossible-date messages, using the same "\n\r\n\r" break as the
        // month message.
        const QString validDate =
            QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");
        // The date is composed as dd/mm/yyyy from the day, the month's number and lblAnno. 31
        // April fails as a Notice, and the focus goes to the day rather than the month.
        row("31 April", {"31", "Aprile", "09", "30", "7", "Causale", "Rossi"},
            QStringLiteral("Attenzione: la data 31/04/2026") + validDate, "txtGiorno", MsgKind::Notice);
        row("29 February of a common year", {"29", "Febbraio", "09", "30", "7", "Causale", "Rossi"},
            QStringLiteral("Attenzione: la data 29/02/2026") + validDate, "txtGiorno", MsgKind::Notice);
        // The same 29 February passes in 2024. Since the save succeeds, no box is given the focus
        // and it stays on txtNote, where saveChecksInOrder put it.
        row("29 February of a leap year", {"29", "Febbraio", "09", "30", "7", "Causale", "Rossi"}, kSaved,
            "txtNote", MsgKind::Information, "2024");
    }
    void saveChecksInOrder()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(int, kind);
        // The year is set first because the leap-year rows depend on it for the date check.
        w()->lblAnno->setText(year);
        w()->txtNote->setFocus();  // away from every box a check may name
        // setEditText places the raw text in each list, bypassing item picks, so malformed values
        // such as "5" or "Mayo" reach the checks.
        const QList<QComboBox *> lists{w()->txtGiorno, w()->txtMese, w()->txtOreApp, w()->txtMinutiApp};
        for (int i = 0; i < 4; ++i)
            lists[i]->setEditText(boxes[i]);
        w()->txtAvviso->setText(boxes[4]);
        w()->txtDettagli->setText(boxes[5]);
        w()->txtPagatore->setText(boxes[6]);

        click(w()->cmdSalva);

        // Exactly one message is recorded, so a failing check stops the save before any later
        // check can add its own box.
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind(kind), message}}));
        QCOMPARE(focusName(), focus);
        // Only an Information message means a save. The archive was empty, so that save creates
        // the file as record 1.
        const bool saved = kind == int(MsgKind::Information);
        QCOMPARE(QFile::exists(archive()), saved);
        QCOMPARE(w()->lblPosizione->text(), saved ? QStringLiteral("1") : QString());
    }

    // Even when the date is refused, the time and date labels are composed from the boxes before
    // the refusal.
    void failedDateCheckStillComposesDateAndTime()
    {
        w()->txtNote->setFocus();
        fillRequired();
        pick(w()->txtGiorno, QStringLiteral("31"));
        pick(w()->txtMese, QStringLiteral("Aprile"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblOra->text(), QStringLiteral("09:30"));
        QCOMPARE(w()->lblData->text(), QStringLiteral("31/04/2026"));
        // Index -1 with the text kept means the day box now holds "31" only as edit text, no
        // longer as a picked item.
        QCOMPARE(w()->txtGiorno->currentIndex(), -1);  // the picked items are forgotten
        QCOMPARE(w()->txtGiorno->currentText(), QStringLiteral("31"));
    }

    // Two records already exist. The first save appends the new one as record 3, giving 3 * 1628 =
    // 4884 bytes; the second save of the same record rewrites it in place.
    void newRecordSavedTwiceIsAppendedThenOverwritten()
    {
        writeFileBytes(archive(), recordWithReason(QStringLiteral("uno")) + recordWithReason(QStringLiteral("due")));
        fillRequired();
        click(w()->cmdSalva);
        QCOMPARE(m_messages->lastText(), kSaved);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("3"));
        QCOMPARE(readFileBytes(archive()).size(), 3 * RecordSize);

        w()->txtDettagli->setText(QStringLiteral("Rinnovo polizza casa"));
        click(w()->cmdSalva);
        // The second save uses the overwrite text instead of kSaved, because the record now has a
        // position.
        QCOMPARE(m_messages->lastText(), kOverwritten);
        // One message per save, and no extra question before the overwrite.
        QCOMPARE(m_messages->messages.size(), 2);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("3"));
        const QByteArray bytes = readFileBytes(archive());
        QCOMPARE(bytes.size(), 3 * RecordSize);
        // Offset 902 with capacity 250 is the reason field in the layout checked below.
        QCOMPARE(fieldAt(storedRecordAt(3), 902, 250), QStringLiteral("Rinnovo polizza casa"));
        // The overwrite touches only record 3; the first two records stay byte-for-byte as
        // written.
        QCOMPARE(bytes.left(2 * RecordSize),
                 recordWithReason(QStringLiteral("uno")) + recordWithReason(QStringLiteral("due")));
    }

    // Every field at its offset, as an independent reader of the layout decodes it.
    void savedBytesFollowTheRecordLayout()
    {
        // The name is padded with spaces and uses accented letters within Latin-1, and the layout
        // table expects it stored trimmed. The 250-character issues text fills its field's whole
        // capacity.
        fillRequired();
        w()->txtPagatore->setText(QStringLiteral("  Niccolò Bàrtoli  "));
        w()->txtCodFisc->setText(QStringLiteral("BRTNCC80A01H501U"));
        w()->txtNumTessera->setText(QStringLiteral("Centro"));
        const QString longIssues(250, u'q');  // as a contact import may leave it
        w()->txtCarica->setText(longIssues);
        w()->txtTelCel->setText(QStringLiteral("333 1234567"));
        w()->txtRecapito->setText(QStringLiteral("Telefono"));
        w()->txtAnticipi->setText(QStringLiteral("Bianchi Anna"));
        w()->txtComplessivo->setText(QStringLiteral("Studio"));
        w()->txtRateazione->setText(QStringLiteral("1 ora"));
        w()->txtBeneficiario->setText(QStringLiteral("Pagamento"));
        w()->txtOfficina->setText(QStringLiteral("Bonifico"));
        w()->txtCosto->setText(QStringLiteral("1250,50"));
        w()->txtContatto->setText(QStringLiteral("Fatto"));
        w()->txtNote->setText(QStringLiteral("Costo 10 €"));
        w()->chkDaConfermare->setChecked(true);
        click(w()->cmdSalva);
        QCOMPARE(m_messages->lastText(), kSaved);

        const QByteArray record = readFileBytes(archive());
        // One save on an empty archive gives a file exactly one record long.
        QCOMPARE(record.size(), RecordSize);
        // Each field starts right after the previous field's length byte and capacity; for
        // example, 46 + 50 + 1 = 97 for the tax code after the name.
        const struct {
            int offset, capacity;
            QString text;
        } expected[] = {
            {0, 2, "15"}, {3, 10, "Marzo"}, {14, 4, "2026"}, {19, 10, "15/03/2026"}, {30, 2, "09"},
            {33, 2, "30"}, {36, 5, "09:30"}, {42, 3, "7"}, {46, 50, "Niccolò Bàrtoli"},
            {97, 16, "BRTNCC80A01H501U"}, {114, 50, "Centro"}, {165, 250, longIssues},
            {416, 30, "333 1234567"}, {447, 50, "Telefono"}, {498, 250, "Bianchi Anna"},
            {749, 50, "Studio"}, {800, 50, "1 ora"}, {851, 50, "Pagamento"}, {902, 250, "Rinnovo polizza"},
            {1153, 150, "Bonifico"}, {1304, 15, "1250,50"}, {1320, 50, "Fatto"},
        };
        for (const auto &field : expected)
            QCOMPARE(fieldAt(record, field.offset, field.capacity), field.text);
        // The note is compared as raw bytes because the euro sign is outside Latin-1. It is stored
        // as one byte, so the ten characters give length byte 10 followed by ten bytes.
        QCOMPARE(record.mid(1371, 11), QByteArray("\x0A" "Costo 10 \x80"));
        // chkDaConfermare was ticked, and its flag field starts at 1622.
        QCOMPARE(record.mid(1622, 3), QByteArray("\x02\x53\xEC"));  // "Sì"
        // chkEffettuata was left clear, and its flag field starts at 1625.
        QCOMPARE(record.mid(1625, 3), QByteArray("\x02\x4E\x6F"));  // "No"
    }

    // The bytes after a shorter text keep what this window's record buffer held: the record
    // its navigation read, also when a new record follows, but not a record a list window read
    // into its own buffer and loaded.
    void shorterTextLeavesTheBufferTail_data()
    {
        QTest::addColumn<bool>("byNavigation");
        QTest::addColumn<bool>("thenNew");
        QTest::addColumn<int>("savedAs");
        QTest::addColumn<QByteArray>("savedNote");
        // Navigation reads the stored record into the window's buffer. Saving "xy" writes length 2
        // and only two bytes, so "cdefghij" from the stored note survives after them.
        QTest::newRow("read by navigation") << true << false << 1 << QByteArray("\x02xycdefghij");
        // cmdNuovo does not clear that buffer. The new record therefore carries the same tail, but
        // it is appended as record 2.
        QTest::newRow("new record after navigation") << true << true << 2 << QByteArray("\x02xycdefghij");
        // The explicit length 11 is needed because the literal holds NUL bytes, where QByteArray's
        // C-string constructor would stop. A record loaded from another buffer leaves this
        // window's buffer zeroed after the text.
        QTest::newRow("loaded by a list window") << false << false << 1 << QByteArray("\x02xy\0\0\0\0\0\0\0\0", 11);
    }
    void shorterTextLeavesTheBufferTail()
    {
        QFETCH(bool, byNavigation);
        QFETCH(bool, thenNew);
        QFETCH(int, savedAs);
        QFETCH(QByteArray, savedNote);
        // The stored note becomes length 10 followed by "abcdefghij", filling the same 11 bytes at
        // offset 1371.
        QByteArray stored = recordWithReason(QStringLiteral("uno"));
        stored.replace(1371, 11, QByteArray("\x0A" "abcdefghij"));
        writeFileBytes(archive(), stored);
        if (byNavigation) {
            click(w()->cmdPrimo);
        } else {
            // A separate TScadenza filled from the file bytes and handed to loadRecord, as a list
            // window hands over a record it read itself.
            TScadenza listBuffer;
            std::memcpy(listBuffer.data(), stored.constData(), TScadenza::Size);
            w()->loadRecord(listBuffer, 1);
        }
        QCOMPARE(w()->txtNote->text(), QStringLiteral("abcdefghij"));
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));
        if (thenNew)
            click(w()->cmdNuovo);
        fillRequired();
        w()->txtNote->setText(QStringLiteral("xy"));
        click(w()->cmdSalva);
        // Without cmdNuovo the save overwrites record 1; after it, the record is appended as
        // record 2.
        QCOMPARE(m_messages->lastText(), thenNew ? kSaved : kOverwritten);
        QCOMPARE(w()->lblPosizione->text(), QString::number(savedAs));
        QCOMPARE(storedRecordAt(savedAs).mid(1371, 11), savedNote);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // One decimal is padded to two when the box is left.
        QTest::newRow("typed and left") << "12,5" << true << "12,50" << "12,50";
        // A save normalises the amount as leaving its box does.
        QTest::newRow("saved without leaving") << "12,5" << false << "12,50" << "12,50";
        // The key filter drops the letters as they are typed, leaving "12,5".
        QTest::newRow("letters are not typed") << "1a2,b5" << false << "12,50" << "12,50";
        QTest::newRow("empty") << "" << false << "0,00" << "0,00";
        QTest::newRow("empty and left") << "" << true << "0,00" << "0,00";
        // Text that does not parse as a number becomes zero rather than being kept or cut.
        QTest::newRow("not a number") << "1,2,3" << true << "0,00" << "0,00";
        QTest::newRow("not a number, saved without leaving") << "1,2,3" << false << "0,00" << "0,00";
        QTest::newRow("comma alone, saved without leaving") << "," << false << "0,00" << "0,00";
        // Five decimals are rounded to four: 12,34567 becomes 12,3457.
        QTest::newRow("four decimals at most") << "12,34567" << true << "12,3457" << "12,3457";
        // The box shows ",00" appended, but fieldAt reads at most 15 bytes back, so only the
        // fifteen digits are compared.
        QTest::newRow("fifteen digits") << "123456789012345" << true << "123456789012345,00" << "123456789012345";
        // The sixteenth and seventeenth typed digits are refused, so the result matches the
        // fifteen-digit row.
        QTest::newRow("typing stops at fifteen") << "12345678901234567" << false << "123456789012345,00"
                                                 << "123456789012345";
    }
    void amounts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        fillRequired();
        // The box is focused and cleared, then typed into key by key, so the key filter sees every
        // character.
        w()->txtCosto->setFocus();
        w()->txtCosto->clear();
        QTest::keyClicks(w()->txtCosto, typed);
        // Return both normalises the amount and moves the focus to the next box in the chain,
        // txtContatto.
        if (leave)
            QTest::keyClick(w()->txtCosto, Qt::Key_Return);
        QCOMPARE(focusName(), leave ? QStringLiteral("txtContatto") : QStringLiteral("txtCosto"));

        click(w()->cmdSalva);  // a picture button: the amount box keeps the focus
        QCOMPARE(focusName(), leave ? QStringLiteral("txtContatto") : QStringLiteral("txtCosto"));
        // The shown text is normalised in both cases, whether the box was left or not.
        QCOMPARE(w()->txtCosto->text(), shown);
        // The archive holds just this one record, so offset 1304 of the file is its amount field.
        QCOMPARE(fieldAt(readFileBytes(archive()), 1304, 15), stored);
    }

    void navigationOnAnArchiveWithoutRecords_data()
    {
        // The shared rows come first. The four added here cover this window's cases, in the
        // columns that checkNavigationWithoutRecords reads.
        addNavigationWithoutRecordsRows();
        QTest::newRow("first, empty file") << "cmdPrimo" << true << "" << true << "";
        QTest::newRow("next empties the number") << "cmdAvanti" << true << "3" << true << "";
        QTest::newRow("previous from record 1") << "cmdIndietro" << true << "1" << false << "1";
        QTest::newRow("previous from record 2") << "cmdIndietro" << true << "2" << true << "2";
    }
    void navigationOnAnArchiveWithoutRecords() { checkNavigationWithoutRecords(w(), archive()); }

    void navigationThroughThreeRecords()
    {
        // The reasons "uno", "due" and "tre" let walkThreeRecords tell the records apart through
        // txtDettagli.
        writeFileBytes(archive(), recordWithReason(QStringLiteral("uno")) + recordWithReason(QStringLiteral("due"))
                                      + recordWithReason(QStringLiteral("tre")));
        walkThreeRecords(w(), w()->txtDettagli);
        QVERIFY(m_messages->messages.isEmpty());

        // Edits on screen are dropped silently when moving on.
        w()->txtDettagli->setText(QStringLiteral("cambiato"));
        click(w()->cmdAvanti);
        click(w()->cmdIndietro);
        QCOMPARE(w()->txtDettagli->text(), QStringLiteral("uno"));
        QVERIFY(m_messages->messages.isEmpty());
    }

    // "Sì" ticks, "No" clears, anything else leaves the check box as it was.
    void flagsNeitherYesNorNoLeaveTheCheckBoxes()
    {
        using F = ScadenzaField;
        // The second record's "Si" has no accent, and it sets no DaConfermare at all, so neither
        // of its flags is "Sì" or "No".
        writeFileBytes(archive(),
                       storedRecord({{F::DaConfermare, QStringLiteral("Sì")}, {F::Effettuata, QStringLiteral("Sì")}})
                           + storedRecord({{F::Effettuata, QStringLiteral("Si")}})
                           + storedRecord({{F::DaConfermare, QStringLiteral("No")}, {F::Effettuata, QStringLiteral("No")}}));
        // Steps: record 1 ticks both boxes; record 2 leaves them ticked from record 1; record 3
        // clears both; going back to record 2 leaves them clear.
        const struct {
            QToolButton *button;
            bool daConfermare, effettuata;
        } steps[] = {
            {w()->cmdPrimo, true, true}, {w()->cmdAvanti, true, true}, {w()->cmdAvanti, false, false},
            {w()->cmdIndietro, false, false},
        };
        for (const auto &step : steps) {
            click(step.button);
            QCOMPARE(w()->chkDaConfermare->isChecked(), step.daConfermare);
            QCOMPARE(w()->chkEffettuata->isChecked(), step.effettuata);
        }
    }

    // A record that was never saved has no position, so the duplicate is refused. Every box keeps
    // its text and no file is created.
    void duplicateRefusedOnANewRecord()
    {
        w()->txtDettagli->setText(QStringLiteral("Causale"));
        pick(w()->txtGiorno, QStringLiteral("15"));
        click(w()->cmdDuplica);
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Warning, kDuplicateRefused}}));
        QCOMPARE(w()->txtGiorno->currentText(), QStringLiteral("15"));
        QCOMPARE(w()->txtDettagli->text(), QStringLiteral("Causale"));
        QVERIFY(!QFile::exists(archive()));
    }

    // The saved record has a position, so it can be duplicated.
    void duplicateOfASavedRecordIsAppendedAsANewOne()
    {
        fillRequired();
        w()->chkEffettuata->setChecked(true);
        click(w()->cmdSalva);
        // Clearing the recorded messages means the next comparison sees only what the duplicate
        // reports.
        m_messages->clear();

        click(w()->cmdDuplica);
        // The duplicate drops the position, resets the four date and time lists and keeps every
        // other box and check box. lblData still shows the old date until a save recomposes it.
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Information, kDuplicateReady}}));
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->txtGiorno->currentText(), QString());
        QCOMPARE(w()->txtMese->currentText(), QString());
        QCOMPARE(w()->txtOreApp->currentText(), QStringLiteral("00"));
        QCOMPARE(w()->txtMinutiApp->currentText(), QStringLiteral("00"));
        QCOMPARE(w()->txtDettagli->text(), QStringLiteral("Rinnovo polizza"));
        QVERIFY(w()->chkEffettuata->isChecked());
        QCOMPARE(w()->lblData->text(), QStringLiteral("15/03/2026"));
        QCOMPARE(focusName(), QStringLiteral("txtGiorno"));

        // A new date, then a save that appends the copy as record 2.
        pick(w()->txtGiorno, QStringLiteral("15"));
        pick(w()->txtMese, QStringLiteral("Aprile"));
        click(w()->cmdSalva);
        QCOMPARE(m_messages->lastText(), kSaved);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("2"));
        const QByteArray copy = storedRecordAt(2);
        // The stored date is recomposed from the new boxes, while the reason and the ticked
        // Effettuata flag are copied from the original.
        QCOMPARE(fieldAt(copy, 19, 10), QStringLiteral("15/04/2026"));
        QCOMPARE(fieldAt(copy, 902, 250), QStringLiteral("Rinnovo polizza"));
        QCOMPARE(copy.mid(1625, 3), QByteArray("\x02\x53\xEC"));
    }

    // An archive path that names a folder cannot be opened as a file.
    void unreachableArchiveIsReported()
    {
        // A folder with the archive's name makes every open fail. The save, the navigation and the
        // duplicate each report one access error, giving three in all.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("2026.ter")));
        fillRequired();
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QString());

        // Forcing the position to 1 makes cmdAvanti try to read record 2. The read fails, and the
        // screen and the number are left as they were.
        w()->lblPosizione->setText(QStringLiteral("1"));
        click(w()->cmdAvanti);
        QCOMPARE(w()->txtDettagli->text(), QStringLiteral("Rinnovo polizza"));
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));

        click(w()->cmdDuplica);  // the number is already gone; the date boxes are not reset yet
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->txtGiorno->currentText(), QStringLiteral("15"));

        QCOMPARE(m_messages->messages, accessErrors(3));
    }

    // Return walks the twenty boxes in order and back to the first; each box shows its frame
    // while it has the focus.
    void returnChainAndFocusFrames()
    {
        // Twenty-one names: the twenty boxes, then the day again to check that Return wraps around
        // to the start.
        const QStringList chain{
            "txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtBeneficiario",
            "txtDettagli", "txtOfficina", "txtCosto", "txtContatto", "txtPagatore", "txtCodFisc",
            "txtNumTessera", "txtCarica", "txtTelCel", "txtRecapito", "txtAnticipi", "txtComplessivo",
            "txtRateazione", "txtNote", "txtGiorno"};
        walkReturnChain(w(), chain);
    }

    void dropDownsTakeNoTypingAndDropUnknownTexts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("day in the list") << "txtGiorno" << "07" << "07";
        // "7" is not an item, because the day list holds two-digit entries.
        QTest::newRow("one-digit day") << "txtGiorno" << "7" << "";
        QTest::newRow("month") << "txtMese" << "Aprile" << "Aprile";
        // Matching against the items is case-sensitive, so "aprile" is dropped.
        QTest::newRow("month in another case") << "txtMese" << "aprile" << "";
        QTest::newRow("hour") << "txtOreApp" << "23" << "23";
        QTest::newRow("hour out of range") << "txtOreApp" << "24" << "";
        QTest::newRow("minutes") << "txtMinutiApp" << "59" << "59";
        QTest::newRow("minutes not a number") << "txtMinutiApp" << "xx" << "";
    }
    void dropDownsTakeNoTypingAndDropUnknownTexts()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, afterLeaving);
        auto *list = w()->findChild<QComboBox *>(box);
        list->setFocus();
        // The text is placed directly. The keys typed afterwards, including Backspace and Delete,
        // must leave it unchanged.
        list->setEditText(text);
        QTest::keyClicks(list, QStringLiteral("12a "));
        QTest::keyClick(list, Qt::Key_Backspace);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(list->currentText(), text);
        // Leaving the box keeps the text only when it equals an item exactly; otherwise the box is
        // emptied.
        w()->txtNote->setFocus();
        QCOMPARE(list->currentText(), afterLeaving);
    }

    // Without a mouse: the four lists pick from the keyboard and Return walks on to the boxes.
    void dateAndTimeArePickedFromTheKeyboard()
    {
        QCOMPARE(focusName(), QStringLiteral("txtGiorno"));
        for (int i = 0; i < 15; ++i)  // from an empty day to 01, then on to 15
            QTest::keyClick(w()->txtGiorno, Qt::Key_Down);
        QTest::keyClick(w()->txtGiorno, Qt::Key_Return);
        // End then Up selects the month before the last, which the stored date later shows as 11.
        QTest::keyClick(w()->txtMese, Qt::Key_End);
        QTest::keyClick(w()->txtMese, Qt::Key_Up);
        QTest::keyClick(w()->txtMese, Qt::Key_Return);
        // End then Home goes back to the first hour, and Down moves to the second, stored later as
        // "01".
        QTest::keyClick(w()->txtOreApp, Qt::Key_End);
        QTest::keyClick(w()->txtOreApp, Qt::Key_Home);
        QTest::keyClick(w()->txtOreApp, Qt::Key_Down);
        QTest::keyClick(w()->txtOreApp, Qt::Key_Return);

        // F4 opens the list; Escape closes it and leaves the box as it was.
        QTest::keyClick(w()->txtMinutiApp, Qt::Key_F4);
        QTRY_VERIFY(w()->txtMinutiApp->view()->isVisible());
        QTest::keyClick(w()->txtMinutiApp->view(), Qt::Key_Escape);
        QTRY_VERIFY(!w()->txtMinutiApp->view()->isVisible());
        QTRY_COMPARE(focusName(), QStringLiteral("txtMinutiApp"));
        QCOMPARE(w()->txtMinutiApp->currentText(), QStringLiteral("00"));
        // Thirty steps down from "00" reach "30", which the stored time "01:30" confirms.
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(w()->txtMinutiApp, Qt::Key_Down);
        QTest::keyClick(w()->txtMinutiApp, Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtAvviso"));

        w()->txtAvviso->setText(QStringLiteral("7"));
        w()->txtDettagli->setText(QStringLiteral("Rinnovo polizza"));
        w()->txtPagatore->setText(QStringLiteral("Rossi Mario"));
        // Salva from the keyboard: the button shows itself pressed, then saves.
        QTest::keyClick(w()->txtAvviso, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Information, kSaved}}));
        QCOMPARE(fieldAt(storedRecordAt(1), 19, 10), QStringLiteral("15/11/2026"));
        QCOMPARE(fieldAt(storedRecordAt(1), 36, 5), QStringLiteral("01:30"));
    }

    // What gets into the notice and amount boxes other than by a key holds to their characters.
    void digitBoxesRefusePastedText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // A paste bypasses the key filter. A pasted text with a foreign character is refused whole
        // rather than filtered, so the box stays empty.
        QTest::newRow("notice, a path") << "txtAvviso" << "../Z" << "";
        QTest::newRow("notice, digits") << "txtAvviso" << "12" << "12";
        QTest::newRow("amount, a sign") << "txtCosto" << "-0,4004" << "";
        // The same four decimals are accepted when no sign comes with them.
        QTest::newRow("amount, digits and comma") << "txtCosto" << "0,4004" << "0,4004";
    }
    void digitBoxesRefusePastedText()
    {
        QFETCH(QString, box);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        auto *edit = w()->findChild<QLineEdit *>(box);
        edit->setFocus();
        edit->clear();
        // The clipboard is filled and paste() inserts it as a user's paste would.
        QApplication::clipboard()->setText(pasted);
        edit->paste();
        QCOMPARE(edit->text(), shown);
    }

    // A negative amount written elsewhere keeps its value through every leave of its box.
    void aNegativeAmountLoadedIsKept()
    {
        // loadRecord sets the amount without going through the key filter. The two leaves show
        // that normalisation keeps the minus sign and formats -1 as "-1,00".
        TScadenza record;
        record.set(ScadenzaField::Costo, QStringLiteral("-1"));
        w()->loadRecord(record, 1);
        for (int leave = 0; leave < 2; ++leave) {
            w()->txtCosto->setFocus();
            w()->txtNote->setFocus();
            QCOMPARE(w()->txtCosto->text(), QStringLiteral("-1,00"));
        }
    }

    // A loaded text longer than its box shows its start, where a reader begins.
    void loadedLongTextsShowTheirStart()
    {
        // Both 250-character texts stay whole in their boxes, with the cursor at 0 so that their
        // start is visible.
        TScadenza record;
        record.set(ScadenzaField::Dettagli, QString(250, u'd'));
        record.set(ScadenzaField::Carica, QString(250, u'c'));
        w()->loadRecord(record, 1);
        QCOMPARE(w()->txtDettagli->text(), QString(250, u'd'));
        QCOMPARE(w()->txtDettagli->cursorPosition(), 0);
        QCOMPARE(w()->txtCarica->cursorPosition(), 0);
    }

    // Minimised and restored by the window system, the window keeps the record being entered.
    void restoringTheWindowKeepsTheRecord()
    {
        // Record 1 is loaded by navigation and then edited on screen.
        writeFileBytes(archive(), recordWithReason(QStringLiteral("uno")));
        click(w()->cmdPrimo);
        w()->txtDettagli->setText(QStringLiteral("cambiato"));
        const Qt::WindowStates state = w()->windowState();
        w()->setWindowState(state | Qt::WindowMinimized);
        // Restoring the earlier state must keep both the position and the unsaved edit, unlike the
        // hide and show in the first case.
        w()->setWindowState(state);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(w()->txtDettagli->text(), QStringLiteral("cambiato"));
    }

    void keyFiltersOfTheEntryBoxes()
    {
        w()->txtAvviso->setFocus();
        // Only digits are taken and at most three of them, matching the notice field's capacity of
        // 3. "1a,2 b34" therefore gives "123".
        QTest::keyClicks(w()->txtAvviso, QStringLiteral("1a,2 b34"));
        QCOMPARE(w()->txtAvviso->text(), QStringLiteral("123"));
        // Tab does not move the focus out of the notice box.
        QTest::keyClick(w()->txtAvviso, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtAvviso"));

        w()->txtCodFisc->setFocus();
        // The leading space is dropped and the letters are turned to upper case as they are typed.
        QTest::keyClicks(w()->txtCodFisc, QStringLiteral(" rssmra80a01h501u"));
        QCOMPARE(w()->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    }

    // A limit stops typing only: text put there by the program stays whole and can be shortened.
    void typingLimitsDoNotCutTheProgramsText()
    {
        // 250 characters set by the program stay whole. Typed "zz" at the end is refused because
        // the box is at its limit, while Backspace still shortens it.
        w()->txtCarica->setText(QString(250, u'q'));
        w()->txtCarica->setFocus();
        w()->txtCarica->end(false);
        QTest::keyClicks(w()->txtCarica, QStringLiteral("zz"));
        QCOMPARE(w()->txtCarica->text(), QString(250, u'q'));
        QTest::keyClick(w()->txtCarica, Qt::Key_Backspace);
        QCOMPARE(w()->txtCarica->text().size(), 249);

        const QString sixty(60, u'r');
        // Both boxes stop typing at 50 characters, although the issues field holds 250 bytes in
        // the record.
        for (QLineEdit *box : {w()->txtCarica, w()->txtRateazione}) {
            box->clear();
            box->setFocus();
            QTest::keyClicks(box, sixty);
            QCOMPARE(box->text(), sixty.left(50));
        }
    }

    void closingGoesBackToTheHomeMenu()
    {
        // An unsaved edit is on screen while the shared exit check runs.
        w()->txtDettagli->setText(QStringLiteral("non salvato"));
        checkExitGoesHome(w(), archive());
    }

    void helpShowsTheRegistersTopic()
    {
        // Records the title and text of the help shown when cmdGuida is clicked.
        ShownHelp help = helpShownBy(w()->cmdGuida);
        QCOMPARE(help.title, QStringLiteral("Applicazione Inserimento scadenze."));
        // The help window shows the paragraphs' CR LF breaks as plain line breaks.
        QCOMPARE(help.text.remove(u'\r'), helpTopic(QStringLiteral("termario")).text().remove(u'\r'));
        // This guards against both texts being empty, which would make the comparison above pass
        // trivially.
        QVERIFY(!help.text.isEmpty());
    }

    // "Stampa" prints what the boxes show, unsaved values included, each box in its own row;
    // the archive is not read.
    void printedCardShowsTheBoxesAsOnScreen()
    {
        // Maps Arial to Liberation Sans so that the card's text is drawn with that font in the
        // PDF.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        const QString pdf = m_folder->file(QStringLiteral("scheda.pdf"));
        // The hook answers the print dialog by printing to the PDF file instead of showing it.
        ModalHook hook([&](QDialog *window) { return printToPdf(window, pdf); });
        // The hour is left at its default "00", so the card prints 00:45.
        pick(w()->txtGiorno, QStringLiteral("05"));
        pick(w()->txtMese, QStringLiteral("Marzo"));
        pick(w()->txtMinutiApp, QStringLiteral("45"));
        const QList<std::pair<QLineEdit *, const char *>> boxes{
            {w()->txtAvviso, "3"},          {w()->txtBeneficiario, "Tipo"}, {w()->txtDettagli, "Causale"},
            {w()->txtOfficina, "Bonifico"}, {w()->txtContatto, "Esito"},   {w()->txtPagatore, "Rossi"},
            {w()->txtCodFisc, "CF"},        {w()->txtNumTessera, "Zona"},  {w()->txtCarica, "Sospeso"},
            {w()->txtTelCel, "333"},        {w()->txtRecapito, "Mail"},    {w()->txtAnticipi, "Altri"},
            {w()->txtComplessivo, "Luogo"}, {w()->txtRateazione, "Durata"}, {w()->txtNote, "Nota"}};
        for (const auto &[box, text] : boxes)
            box->setText(QStringLiteral(" %1 ").arg(QString::fromUtf8(text)));
        w()->chkEffettuata->setChecked(true);
        click(w()->cmdStampa);

        QProcess reader;
        // -layout keeps each label and its value on one line, and "-" sends the text to standard
        // output.
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The case fails if the conversion takes longer than 30 seconds.
        QVERIFY(reader.waitForFinished(30000));
        QStringList lines;
        for (const QString &line : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n'))
            lines << line.trimmed();
        // The amount prints "0,00" because txtCosto was never touched; the flags print as "No" and
        // "Sì" from the two check boxes.
        const QList<std::pair<const char *, const char *>> rows{
            {"Data scadenza:", "05 Marzo 2026"}, {"Ora appuntamento:", "00:45"},
            {"Giorni preavviso:", "3"},          {"Tipologia:", "Tipo"},
            {"Causale scadenza:", "Causale"},    {"Pagamento:", "Bonifico"},
            {"Importo in euro:", "0,00"},        {"Esito:", "Esito"},
            {"Cognome e nome:", "Rossi"},        {"Codice fiscale:", "CF"},
            {"Zona:", "Zona"},                   {"Questioni in sospeso:", "Sospeso"},
            {"Tel. cellulare:", "333"},          {"Recapito preferenziale:", "Mail"},
            {"Altre persone da incontrare:", "Altri"}, {"Luogo appuntamento:", "Luogo"},
            {"Durata prevista:", "Durata"},      {"Note:", "Nota"},
            {"Appuntamento da confermare:", "No"}, {"Pagamento effettuato:", "Sì"}};
        for (const auto &[label, value] : rows) {
            const QString caption = QString::fromUtf8(label);
            // The first line that starts with the caption is taken, and its value is what follows
            // the caption, trimmed.
            const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                           [&](const QString &l) { return l.startsWith(caption); });
            QVERIFY2(line != lines.cend(), label);
            QCOMPARE(line->mid(caption.size()).trimmed(), QString::fromUtf8(value));
        }
        // Printing neither creates the archive nor shows any message.
        QVERIFY(!QFile::exists(archive()));
        QVERIFY(m_messages->messages.isEmpty());
    }

    void previewShowsTheCardModally()
    {
        int previews = 0;
        // Counts each modal dialog that holds a print preview and rejects it, so the click
        // returns.
        ModalHook hook([&](QDialog *window) {
            previews += window->findChild<QPrintPreviewWidget *>() ? 1 : 0;
            return int(QDialog::Rejected);
        });
        // cmdImporta must open exactly one preview dialog, modally.
        click(w()->cmdImporta);
        QCOMPARE(previews, 1);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTermario)
#include "tst_termario.moc"
