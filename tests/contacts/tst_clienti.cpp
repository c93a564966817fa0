// The contact editor driven as a user drives it: keys and clicks on the real window, message
// boxes and hand-overs to the desktop recorded, the contact file in a temporary data folder and
// its bytes read back.
#include "support/EditorTest.h"

#include "common/EntryFields.h"
#include "common/Opener.h"
#include "common/Publisher.h"
#include "contacts/AllegaCartella.h"
#include "contacts/Clienti.h"
#include "shell/HelpTopics.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QToolButton>
#include <QtTest>
#include <csignal>
#include <memory>

namespace {

using F = ContattoField;
using Contact = QList<std::pair<ContattoField, QString>>;

const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kNoName = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del contatto.");
const QString kPdfDone = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

QByteArray stored(const Contact &contact) { return recordBytes<TContatto>(contact); }

QByteArray named(const char *name, const Contact &more = {})
{
    return stored(Contact{{F::Cliente, QString::fromUtf8(name)}} + more);
}

// What pdftotext or pdfinfo prints for a file.
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess reader;
    reader.start(tool, arguments);
    if (!reader.waitForFinished(30000))
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The card's text as pdftotext lays it out, one trimmed line per row.
QStringList cardLines(const QString &pdf)
{
    QStringList lines;
    for (const QString &line :
         popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n'))
        lines << line.trimmed().simplified();
    return lines;
}

}  // namespace

class TestClienti : public EditorTest {
    Q_OBJECT

    QStringList m_opened;

    QString contacts() const { return m_folder->file(QStringLiteral("Contatti.pro")); }
    QString pdf() const { return m_folder->file(QStringLiteral("Contatto.pdf")); }
    TfrmClienti *w() const { return frmClienti; }

    QWidget *box(const QString &name) const { return w()->findChild<QWidget *>(name); }
    void setBox(const QString &name, const QString &text) const
    {
        if (auto *combo = qobject_cast<QComboBox *>(box(name)))
            combo->setEditText(text);
        else
            qobject_cast<QLineEdit *>(box(name))->setText(text);
    }

    // The rows of a card as the PDF shows them: the text after `label` on its line.
    static QString rowValue(const QStringList &lines, const QString &label)
    {
        for (const QString &line : lines) {
            if (line.startsWith(label))
                return line.mid(label.size()).trimmed();
        }
        return QStringLiteral("<missing>");
    }

private slots:
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }  // a write past FileSizeLimit fails, no signal

    void init()
    {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        m_opened.clear();
        Opener::setHandler([this](const QString &target) { m_opened.append(target); return true; });
        createEditorWindows();
        showEditor(w());
    }

    void cleanup()
    {
        destroyEditorWindows();
        Opener::setHandler({});
    }

    // Showing the window starts a new contact: every box, the flag, the attachments and the
    // number emptied, the focus on the name; the file is not touched.
    void showingStartsANewContact()
    {
        writeFileBytes(contacts(), named("Rossi Mario", {{F::ProvRes, "MI"}, {F::Ricontatta, "Sì"},
                                                         {F::File01, "/tmp/a.pdf"}}));
        click(w()->cmdPrimo);
        w()->txtProvNasc->setCurrentIndex(3);
        QCOMPARE(w()->txtProvRes->currentText(), QStringLiteral("MI"));
        QVERIFY(w()->chkRicontatta->isChecked());
        w()->hide();
        w()->show();
        QCOMPARE(w()->txtCliente->text(), QString());
        QCOMPARE(w()->txtProvRes->currentText(), QString());
        QCOMPARE(w()->txtProvNasc->currentIndex(), -1);
        QVERIFY(!w()->chkRicontatta->isChecked());
        QCOMPARE(w()->lblFile01->text(), QString());
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->focusWidget(), w()->txtCliente);  // the box that has the focus once the window is active
        QVERIFY(m_messages->messages.isEmpty());
    }

    void saveWithoutANameTouchesNoFile()
    {
        w()->txtCliente->setText(QStringLiteral("   "));
        w()->txtNote->setText(QStringLiteral("solo una nota"));
        w()->txtNote->setFocus();
        click(w()->cmdSalva);
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Warning, kNoName}}));
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        QVERIFY(!QFile::exists(contacts()));
    }

    // The first save creates the file and appends record 1; saving again overwrites it; a new
    // contact with the same name is a second record.
    void saveAppendsThenOverwrites()
    {
        w()->txtCliente->setText(QStringLiteral("Rossi Mario"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(QFileInfo(contacts()).size(), TContatto::Size);

        w()->txtNote->setText(QStringLiteral("cambiata"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(QFileInfo(contacts()).size(), TContatto::Size);

        click(w()->cmdNuovo);
        w()->txtCliente->setText(QStringLiteral("Rossi Mario"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("2"));

        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Information, kAppended},
                                                               {MsgKind::Information, kOverwritten},
                                                               {MsgKind::Information, kAppended}}));
        TContatto first;
        std::memcpy(first.data(), readFileBytes(contacts()).constData(), TContatto::Size);
        QCOMPARE(first.get(F::Note), QStringLiteral("cambiata"));
        QCOMPARE(first.get(F::Ricontatta), QStringLiteral("No"));
        // The boxes keep the text as typed.
        QCOMPARE(w()->txtNote->text(), QString());
    }

    // A save the disk stops halfway through a record says so and leaves the file byte for byte
    // as it was: a new contact adds no partial record, a changed one keeps its old bytes.
    void aSaveStoppedByAFullDiskKeepsTheFile_data()
    {
        QTest::addColumn<bool>("newContact");
        QTest::newRow("new contact") << true;
        QTest::newRow("changed contact") << false;
    }
    void aSaveStoppedByAFullDiskKeepsTheFile()
    {
        QFETCH(bool, newContact);
        writeFileBytes(contacts(), named("Rossi Mario", {{F::Note, "prima"}}) + named("Bianchi Anna", {}));
        const QByteArray before = readFileBytes(contacts());
        click(w()->cmdPrimo);
        if (newContact)
            click(w()->cmdNuovo);
        w()->txtCliente->setText(QStringLiteral("Verdi Luca"));
        w()->txtNote->setText(QStringLiteral("dopo"));
        m_messages->clear();
        {
            const qint64 start = newContact ? 2 * TContatto::Size : 0;
            const FileSizeLimit halfway{rlim_t(start + TContatto::Size / 2)};
            click(w()->cmdSalva);
        }
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Error, kAccess}}));
        QCOMPARE(readFileBytes(contacts()), before);
        QCOMPARE(w()->lblPosizione->text(), newContact ? QString() : QStringLiteral("1"));
    }

    // A save the disk stops part-way, whose old bytes cannot be put back either, says that the
    // record may be damaged, naming the file and the record.
    void aSaveThatCannotBeUndoneSaysTheRecordMayBeDamaged()
    {
        writeFileBytes(contacts(), named("Rossi Mario", {}) + named("Bianchi Anna", {}));
        click(w()->cmdUltimo);
        w()->txtNote->setText(QStringLiteral("dopo"));
        m_messages->clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Archivio: scrittura di ")));
        {
            const DiskFailingMidWrite disk;
            click(w()->cmdSalva);
        }
        const QString damaged =
            QStringLiteral("Attenzione: il salvataggio della scheda n. 2 si è interrotto e non è stato possibile "
                           "ripristinarne il contenuto precedente nel file:\r\n")
            + QDir::toNativeSeparators(contacts())
            + QStringLiteral("\r\n\r\nLa scheda potrebbe essere danneggiata: controllarla prima di proseguire "
                             "il lavoro.");
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Error, damaged}}));
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("2"));
    }

    // Every box and hidden label lands at its offset: the length byte, then the trimmed text
    // cut to the field's capacity; the flag as "Sì" or "No".
    void savedBytesFollowTheLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        const auto row = [](const char *control, int offset, int capacity, const QString &shown,
                            const QString &stored) {
            QTest::newRow(control) << QString::fromLatin1(control) << offset << capacity << shown << stored;
        };
        row("txtCliente", 0, 50, "  Rossi Mario  ", "Rossi Mario");
        row("txtDataNasc", 51, 30, "1 gennaio 1970", "1 gennaio 1970");
        row("txtComuneNasc", 82, 50, "Forlì", "Forlì");
        row("txtProvNasc", 133, 2, "FC", "FC");
        row("txtSesso", 136, 1, " M ", "M");
        row("txtRecapito", 138, 50, "Ufficio", "Ufficio");
        row("txtIndirizzoRes", 189, 50, "Via Roma 1", "Via Roma 1");
        row("txtProvRes", 240, 2, "xyz", "xy");  // typed limits do not bind the program's text
        row("txtComuneRes", 243, 50, "Milano", "Milano");
        row("txtCapRes", 294, 5, "20100", "20100");
        row("txtEstremi", 300, 250, QString(260, u'e'), QString(250, u'e'));
        row("txtTelCasa", 551, 30, "02 123", "02 123");
        row("txtTelUff", 582, 30, "02 456", "02 456");
        row("txtTelCel", 613, 30, "333 789", "333 789");
        row("txtFax", 644, 30, "02 999", "02 999");
        row("txtEmail", 675, 50, "mario@example.it", "mario@example.it");
        row("txtCodFisc", 726, 16, "RSSMRA70A01F704X", "RSSMRA70A01F704X");
        row("txtCarta", 743, 30, "4111111111111111", "4111111111111111");
        row("txtScadeCarta", 774, 30, "12/2030", "12/2030");
        row("txtPartitaIva", 805, 11, "01234567890", "01234567890");
        row("txtIban", 817, 27, "IT60X0542811101000000123456", "IT60X0542811101000000123456");
        row("txtDocumento", 845, 120, "Carta d'identità", "Carta d'identità");
        row("txtOccupazione", 966, 50, "Ingegnere", "Ingegnere");
        row("txtCivile", 1017, 50, "Coniugato", "Coniugato");
        row("txtTitoli", 1068, 120, "Dottore", "Dottore");
        row("txtProdotti", 1189, 120, "Polizze", "Polizze");
        row("txtZona", 1310, 50, "Nord", "Nord");
        row("txtQuestioni", 1361, 250, "Preventivo", "Preventivo");
        row("txtNote", 1612, 250, "   ", "");
        row("lblFile01", 1866, 250, "/home/studio/contratto.pdf", "/home/studio/contratto.pdf");
        row("lblFile02", 2117, 250, QString(300, u'f'), QString(250, u'f'));
        row("lblFile03", 2368, 250, "", "");
        row("lblDesc01", 2619, 250, "Contratto", "Contratto");
        row("lblDesc02", 2870, 250, "Lungo", "Lungo");
        row("lblDesc03", 3121, 250, "", "");
    }
    void savedBytesFollowTheLayout()
    {
        QFETCH(QString, control);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        w()->txtCliente->setText(QStringLiteral("Nome"));  // every row saves a named contact
        if (auto *label = qobject_cast<QLabel *>(box(control)))
            label->setText(shown);
        else
            setBox(control, shown);
        w()->chkRicontatta->setChecked(true);
        click(w()->cmdSalva);

        const QByteArray record = readFileBytes(contacts());
        QCOMPARE(record.size(), 3372);
        QCOMPARE(int(uchar(record.at(offset))), int(stored.size()));
        QCOMPARE(record.mid(offset + 1, stored.size()), stored.toLatin1());  // Latin-1 and Windows-1252 alike here
        QVERIFY(stored.size() <= capacity);
        QCOMPARE(record.mid(1863, 3), QByteArray("\x02\x53\xEC"));  // "Sì"
    }

    void flagOfAnUntickedContactIsNo()
    {
        w()->txtCliente->setText(QStringLiteral("Nome"));
        click(w()->cmdSalva);
        QCOMPARE(readFileBytes(contacts()).mid(1863, 3), QByteArray("\x02No"));
    }

    // An arrow on a missing file creates it empty and reports the empty archive; on an empty
    // file, "previous" from record 1 says nothing and "next" empties the number.
    void navigationOnAFileWithoutRecords_data()
    {
        addNavigationWithoutRecordsRows();
        QTest::newRow("first keeps the number") << "cmdPrimo" << true << "4" << true << "4";
        QTest::newRow("next empties the number") << "cmdAvanti" << true << "3" << true << "";
        QTest::newRow("previous from record 1") << "cmdIndietro" << true << "1" << false << "1";
    }
    void navigationOnAFileWithoutRecords() { checkNavigationWithoutRecords(w(), contacts()); }

    void navigationThroughThreeRecords()
    {
        writeFileBytes(contacts(), named("uno", {{F::File01, "uno.pdf"}}) + named("due") + named("tre"));
        walkThreeRecords(w(), w()->txtCliente);
        QCOMPARE(w()->lblFile01->text(), QStringLiteral("uno.pdf"));
        click(w()->cmdAvanti);  // a load replaces the attachments too
        QCOMPARE(w()->lblFile01->text(), QString());
        QVERIFY(m_messages->messages.isEmpty());
        QCOMPARE(QFileInfo(contacts()).size(), 3 * TContatto::Size);
    }

    // "Sì" ticks, "No" clears, anything else (an all-zero record) leaves the check box.
    void flagNeitherYesNorNoLeavesTheCheckBox()
    {
        writeFileBytes(contacts(), named("sì", {{F::Ricontatta, "Sì"}}) + QByteArray(TContatto::Size, '\0')
                                       + named("no", {{F::Ricontatta, " No "}})
                                       + named("si", {{F::Ricontatta, "Si"}}));
        const struct {
            QToolButton *button;
            bool ticked;
        } steps[] = {{w()->cmdPrimo, true}, {w()->cmdAvanti, true}, {w()->cmdAvanti, false}, {w()->cmdAvanti, false}};
        for (const auto &step : steps) {
            click(step.button);
            QCOMPARE(w()->chkRicontatta->isChecked(), step.ticked);
        }
    }

    void duplicateRefusedOnANewContact()
    {
        w()->txtCliente->setText(QStringLiteral("Rossi"));
        click(w()->cmdDuplica);
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Warning, kDuplicateRefused}}));
        QVERIFY(!QFile::exists(contacts()));
    }

    // The copy keeps the boxes and the flag but not the attachments; the next save appends it.
    void duplicateKeepsTheBoxesAndDropsTheAttachments()
    {
        writeFileBytes(contacts(), named("Rossi Mario", {{F::ComuneRes, "Milano"},
                                                         {F::Ricontatta, "Sì"},
                                                         {F::File01, "/home/studio/contratto.pdf"},
                                                         {F::Desc03, "Preventivo"}}));
        click(w()->cmdPrimo);
        w()->txtNote->setFocus();
        click(w()->cmdDuplica);
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->attachments()[0].file, QString());
        QCOMPARE(w()->attachments()[2].description, QString());
        QCOMPARE(w()->txtComuneRes->text(), QStringLiteral("Milano"));
        QVERIFY(w()->chkRicontatta->isChecked());
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        QCOMPARE(m_messages->lastText(), kDuplicateReady);

        w()->txtCliente->setText(QStringLiteral("Rossi Anna"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("2"));
        TContatto copy;
        std::memcpy(copy.data(), readFileBytes(contacts()).constData() + TContatto::Size, TContatto::Size);
        QCOMPARE(copy.get(F::Cliente), QStringLiteral("Rossi Anna"));
        QCOMPARE(copy.get(F::ComuneRes), QStringLiteral("Milano"));
        QCOMPARE(copy.get(F::Ricontatta), QStringLiteral("Sì"));
        QCOMPARE(copy.get(F::File01), QString());
        QCOMPARE(copy.get(F::Desc03), QString());
    }

    // A directory where the file should be: every access is reported and nothing changes.
    void unreachableFileIsReported()
    {
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Contatti.pro")));
        w()->txtCliente->setText(QStringLiteral("Rossi"));
        click(w()->cmdSalva);
        QCOMPARE(w()->lblPosizione->text(), QString());
        w()->lblPosizione->setText(QStringLiteral("1"));
        click(w()->cmdAvanti);
        QCOMPARE(w()->lblPosizione->text(), QStringLiteral("1"));
        w()->lblFile01->setText(QStringLiteral("allegato"));
        click(w()->cmdDuplica);
        QCOMPARE(w()->lblPosizione->text(), QString());
        QCOMPARE(w()->lblFile01->text(), QString());  // already emptied when the test failed
        QCOMPARE(m_messages->messages, accessErrors(3));
    }

    // Return walks the 29 boxes and back to the first, the check box left out; each box shows
    // its frame while it has the focus.
    void returnChainAndFocusFrames()
    {
        const QStringList chain{
            "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
            "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
            "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
            "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione", "txtCivile", "txtTitoli",
            "txtProdotti", "txtZona", "txtQuestioni", "txtNote", "txtCliente"};
        walkReturnChain(w(), chain);
        QVERIFY(!QFile::exists(contacts()));  // Return never saves

        // Tab goes from the pending issues to the check box, then to the notes.
        w()->txtQuestioni->setFocus();
        QTest::keyClick(w()->txtQuestioni, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("chkRicontatta"));
        QTest::keyClick(w()->chkRicontatta, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtNote"));
    }

    // What the keys leave in a box: digits only in two of them, upper case (a-z only) and
    // trimming after every key in others.
    void keysInTheBoxes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("card digits only") << "txtCarta" << "41a1 -1\t1" << "41111";
        QTest::newRow("VAT digits only") << "txtPartitaIva" << "0123x4" << "01234";
        QTest::newRow("fiscal code upper, trimmed") << "txtCodFisc" << " rss mra " << "RSSMRA";
        QTest::newRow("IBAN upper, trimmed") << "txtIban" << " it60x " << "IT60X";
        QTest::newRow("province upper, trimmed") << "txtProvNasc" << " mi" << "MI";
        QTest::newRow("sex upper, not trimmed") << "txtSesso" << " " << " ";
        QTest::newRow("sex upper") << "txtSesso" << "f" << "F";
        QTest::newRow("postcode upper, not trimmed") << "txtCapRes" << " 20a" << " 20A";
        QTest::newRow("e-mail trimmed, case kept") << "txtEmail" << "  Mario@Example.it " << "Mario@Example.it";
        QTest::newRow("other boxes as typed") << "txtCivile" << " celibe " << " celibe ";
    }
    void keysInTheBoxes()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget *target = box(control);
        target->setFocus();
        QTest::keyClicks(target, typed);
        QCOMPARE(WindowKit::controlText(target), shown);
        QCOMPARE(focusName(), control);  // Tab, swallowed in the digit boxes, moved nothing
    }

    // Text that arrives without a key: a paste by the edit menu is tidied at once, a text the
    // program put in a province or the e-mail box when the box is left.
    void textsArrivingWithoutAKey()
    {
        QApplication::clipboard()->setText(QStringLiteral("  àbc12 "));
        w()->txtCodFisc->setFocus();
        w()->txtCodFisc->paste();
        QCOMPARE(w()->txtCodFisc->text(), QStringLiteral("àBC12"));  // accented letters keep their case
        w()->txtCarta->setFocus();
        w()->txtCarta->paste();
        QCOMPARE(w()->txtCarta->text(), QString());  // not digits: refused whole

        w()->txtProvRes->setFocus();
        w()->txtProvRes->setEditText(QStringLiteral(" rm "));
        w()->txtEmail->setFocus();
        QCOMPARE(w()->txtProvRes->currentText(), QStringLiteral("RM"));
        w()->txtEmail->setText(QStringLiteral(" a@b.it "));
        w()->txtNote->setFocus();
        QCOMPARE(w()->txtEmail->text(), QStringLiteral("a@b.it"));
    }

    // The province boxes offer the 112 codes and take any two typed characters.
    void provinceBoxes()
    {
        QCOMPARE(w()->txtProvNasc->count(), 112);
        QCOMPARE(w()->txtProvRes->itemText(0), QStringLiteral("AG"));
        QCOMPARE(w()->txtProvRes->itemText(111), QStringLiteral("VV"));
        w()->txtProvRes->setFocus();
        QTest::keyClicks(w()->txtProvRes, QStringLiteral("zzz"));
        QCOMPARE(w()->txtProvRes->currentText(), QStringLiteral("ZZ"));
        w()->txtProvRes->setCurrentIndex(w()->txtProvRes->findText(QStringLiteral("TO")));
        QCOMPARE(w()->txtProvRes->currentText(), QStringLiteral("TO"));
    }

    // "Crea PDF" writes the card with the PDF's own area label, titled and signed, asks, and
    // opens the file unless the answer is No.
    void pdfCardIsWrittenAskedAboutAndOpened()
    {
        w()->txtCliente->setText(QStringLiteral("Rossi Mario"));
        w()->txtComuneNasc->setText(QStringLiteral("Napoli"));
        w()->txtProvNasc->setEditText(QStringLiteral("NA"));
        w()->txtComuneRes->setText(QStringLiteral("Milano"));
        w()->txtProvRes->setEditText(QStringLiteral("MI"));
        w()->txtCarta->setText(QStringLiteral("4111"));
        w()->txtScadeCarta->setText(QStringLiteral("12/2030"));
        w()->txtZona->setText(QStringLiteral("Nord"));
        m_messages->answers = {false, true};
        click(w()->cmdPDF);
        QCOMPARE(m_messages->messages, (QList<RecordedMessage>{{MsgKind::Question, kPdfDone}}));
        QVERIFY(m_opened.isEmpty());  // No: written, not opened

        const QStringList lines = cardLines(pdf());
        QVERIFY(lines.contains(QStringLiteral("SCHEDA ANAGRAFICA CONTATTO")));
        QCOMPARE(rowValue(lines, QStringLiteral("Comune di nascita:")), QStringLiteral("Napoli NA"));
        QCOMPARE(rowValue(lines, QStringLiteral("Comune di residenza:")), QStringLiteral("Milano MI"));
        QCOMPARE(rowValue(lines, QStringLiteral("Carta di credito:")), QStringLiteral("N. 4111 - Scadenza: 12/2030"));
        QCOMPARE(rowValue(lines, QStringLiteral("Zona di appartenenza:")), QStringLiteral("Nord"));

        const QString info = popplerOutput(QStringLiteral("pdfinfo"), {pdf()});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Title: +Scheda informativa$"),
                                                  QRegularExpression::MultilineOption)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Creator: +") + Publisher::Name + u'$',
                                                  QRegularExpression::MultilineOption)), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)));
        // Author and subject, which the document information of Qt's writer cannot carry.
        const QString xmp = popplerOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf()});
        QVERIFY2(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>") + Publisher::Name), qPrintable(xmp));
        QVERIFY(xmp.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Scheda informativa")));

        // A second export replaces the file without asking first; Yes opens it.
        w()->txtZona->setText(QStringLiteral("Sud"));
        click(w()->cmdPDF);
        QCOMPARE(rowValue(cardLines(pdf()), QStringLiteral("Zona di appartenenza:")), QStringLiteral("Sud"));
        QCOMPARE(m_opened, QStringList{pdf()});
        QCOMPARE(m_messages->messages.size(), 2);
        QVERIFY(!QFile::exists(contacts()));
    }

    // A PDF that cannot be written whole is reported in a notice, and nothing is asked or opened:
    // its place is taken by a folder, or the disk fills at the first byte, halfway or at the last
    // byte of the card, whatever its size with the fonts installed.
    void pdfThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<double>("roomShare");  // of the card's size; below 0: a folder in its place
        QTest::newRow("a folder named Contatto.pdf") << -1.0;
        QTest::newRow("a full disk: no room") << 0.0;
        QTest::newRow("a full disk: room for half") << 0.5;
        QTest::newRow("a full disk: one byte short") << 1.0;
    }
    void pdfThatCannotBeWrittenIsReported()
    {
        QFETCH(double, roomShare);
        const QByteArray older("an older card");
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (roomShare < 0) {
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Contatto.pdf")));
        } else {
            m_messages->answers = {false};
            click(w()->cmdPDF);
            const qint64 size = QFileInfo(pdf()).size();
            QVERIFY(size > 1000);
            writeFileBytes(pdf(), older);
            m_messages->clear();
            fullDisk = std::make_unique<FileSizeLimit>(roomFor(size, roomShare));
        }
        click(w()->cmdPDF);
        fullDisk.reset();
        QCOMPARE(m_messages->messages.size(), 1);
        QCOMPARE(m_messages->messages[0].kind, MsgKind::Notice);
        QVERIFY(m_messages->messages[0].text.startsWith(
            QStringLiteral("Non è stato possibile creare il file della scheda in PDF")));
        QVERIFY(m_opened.isEmpty());
        if (roomShare < 0)
            QVERIFY(QFileInfo(pdf()).isDir());
        else
            QCOMPARE(readFileBytes(pdf()), older);  // the older file survives whole
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 roomShare < 0 ? QStringList{} : QStringList{QStringLiteral("Contatto.pdf")});
    }

    // "Stampa" prints the card with the paper's area label; the preview is modal.
    void printedCardUsesThePaperLabels()
    {
        const QString printed = m_folder->file(QStringLiteral("stampa.pdf"));
        int previews = 0;
        Modal::setHook([&](QDialog *window) {
            previews += window->findChild<QPrintPreviewWidget *>() ? 1 : 0;
            return printToPdf(window, printed);
        });
        w()->txtZona->setText(QStringLiteral(" Isole "));
        w()->txtComuneRes->setText(QStringLiteral("Torino"));
        click(w()->cmdStampa);
        const QStringList lines = cardLines(printed);
        QCOMPARE(rowValue(lines, QStringLiteral("Zona:")), QStringLiteral("Isole"));
        QCOMPARE(rowValue(lines, QStringLiteral("Comune di residenza:")), QStringLiteral("Torino"));
        QCOMPARE(rowValue(lines, QStringLiteral("Comune di nascita:")), QString());
        QCOMPARE(rowValue(lines, QStringLiteral("Zona di appartenenza:")), QStringLiteral("<missing>"));

        click(w()->cmdAnteprima);
        QCOMPARE(previews, 1);
        QVERIFY(m_messages->messages.isEmpty());
        QVERIFY(!QFile::exists(contacts()));
    }

    // Each check button opens its window with the box's text trimmed; an all-digit fiscal code
    // opens the VAT-number check instead.
    void checkButtonsOpenTheirWindowPrefilled_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("prefill");
        QTest::newRow("fiscal code") << "btnCodFisc" << "txtCodFisc" << " RSSMRA70A01F704X " << "TfrmCodFisc"
                                     << "RSSMRA70A01F704X";
        QTest::newRow("empty fiscal code") << "btnCodFisc" << "txtCodFisc" << "  " << "TfrmCodFisc" << "";
        QTest::newRow("digits in the fiscal code") << "btnCodFisc" << "txtCodFisc" << " 01234567890 "
                                                   << "TfrmPartitaIva" << "01234567890";
        QTest::newRow("VAT number") << "btnPartitaIva" << "txtPartitaIva" << "01234567890" << "TfrmPartitaIva"
                                    << "01234567890";
        QTest::newRow("empty VAT number") << "btnPartitaIva" << "txtPartitaIva" << "" << "TfrmPartitaIva" << "";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << " 4111111111111111" << "TfrmCarta" << "4111111111111111";
        QTest::newRow("empty card") << "btnCarta" << "txtCarta" << "" << "TfrmCarta" << "";
        QTest::newRow("IBAN") << "btnIban" << "txtIban" << "IT60X0542811101000000123456 " << "TfrmIban"
                              << "IT60X0542811101000000123456";
    }
    void checkButtonsOpenTheirWindowPrefilled()
    {
        QFETCH(QString, button);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, window);
        QFETCH(QString, prefill);
        QStringList shown;
        QString entry;
        QWidget *owner = nullptr;
        Modal::setHook([&](QDialog *opened) {
            shown << QString::fromLatin1(opened->metaObject()->className());
            owner = opened->parentWidget();
            if (auto *check = qobject_cast<TfrmCodFisc *>(opened))
                entry = check->txtCodFisc->text();
            else if (auto *check = qobject_cast<TfrmPartitaIva *>(opened))
                entry = check->txtPartitaIva->text();
            else if (auto *check = qobject_cast<TfrmCarta *>(opened))
                entry = check->txtNumero->text();
            else if (auto *check = qobject_cast<TfrmIban *>(opened))
                entry = check->txtIban->text();
            return int(QDialog::Rejected);
        });
        setBox(control, text);
        click(w()->findChild<QToolButton *>(button));
        QCOMPARE(shown, QStringList{window});
        QCOMPARE(owner, w());
        QCOMPARE(entry, prefill);
    }

    // The column's list buttons open a fresh window owned by the editor; the search is told
    // that a chosen contact comes back here.
    void columnButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("search") << "cmdTrova" << "TfrmTrovaClienti";
        QTest::newRow("re-contact list") << "cmdRicontatta" << "TfrmRicontatta";
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpClienti";
    }
    void columnButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QStringList shown;
        QString flag;
        Modal::setHook([&](QDialog *opened) {
            shown << QString::fromLatin1(opened->metaObject()->className());
            if (auto *memory = opened->findChild<QLabel *>(QStringLiteral("lblMemory")))
                flag = memory->text();
            return int(QDialog::Rejected);
        });
        click(w()->findChild<QToolButton *>(button));
        QCOMPARE(shown, QStringList{window});
        if (button == QLatin1String("cmdTrova"))
            QCOMPARE(flag, QStringLiteral("clienti"));
    }

    // The attachments window starts from what the editor holds, unsaved rows included, and
    // applying writes its rows back into the hidden labels.
    void attachmentsWindowStartsFromTheEditor()
    {
        w()->setAttachments({{{QStringLiteral(" /home/studio/a.pdf "), QStringLiteral("Contratto")},
                              {QString(), QString()},
                              {QStringLiteral("/tmp/c.odt"), QStringLiteral(" Lettera ")}}});
        QStringList rows;
        Modal::setHook([&](QDialog *opened) {
            auto *window = qobject_cast<TfrmAllegaCartella *>(opened);
            if (!window)
                return int(QDialog::Rejected);
            rows << window->lblMemory->text();
            for (QLineEdit *edit : {window->txtFile01, window->txtDesc01, window->txtFile02, window->txtDesc02,
                                    window->txtFile03, window->txtDesc03})
                rows << edit->text();
            window->txtDesc02->setText(QStringLiteral("Nuova"));
            window->btnApplicaClick();
            return window->result();
        });
        click(w()->cmdFile);
        QCOMPARE(rows, (QStringList{"clienti", "/home/studio/a.pdf", "Contratto", "", "", "/tmp/c.odt", "Lettera"}));
        QCOMPARE(w()->lblDesc02->text(), QStringLiteral("Nuova"));
        QVERIFY(!QFile::exists(contacts()));  // nothing stored until the contact is saved
    }

    void helpShowsTheContactTopic()
    {
        ShownHelp help = helpShownBy(w()->cmdGuida);
        QCOMPARE(help.title, QStringLiteral("Applicazione Anagrafica contatti."));
        QCOMPARE(helpTopic(QStringLiteral("clienti")).paragraphs.size(), 9);
        QCOMPARE(help.text.remove(u'\r'), helpTopic(QStringLiteral("clienti")).text().remove(u'\r'));
    }

    // The address is the mail's recipient and nothing else: "?" and "&" typed in the box cannot
    // add headers or attachments.
    void mailGoesToTheAddressOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        QTest::newRow("plain") << " mario.rossi@example.it " << "mailto:mario.rossi@example.it";
        QTest::newRow("empty") << "" << "mailto:";
        QTest::newRow("headers typed in the box")
            << "a@b.it?subject=x&attach=/etc/passwd" << "mailto:a@b.it%3Fsubject%3Dx%26attach%3D%2Fetc%2Fpasswd";
        QTest::newRow("fragment and percent") << "a%20b@c.it#x" << "mailto:a%2520b@c.it%23x";
    }
    void mailGoesToTheAddressOnly()
    {
        QFETCH(QString, address);
        QFETCH(QString, target);
        w()->txtEmail->setText(address);
        click(w()->btnEmail);
        QCOMPARE(m_opened, QStringList{target});
        const QUrl url = Opener::urlFor(target);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(!url.hasQuery());
        QVERIFY(!url.hasFragment());
        QCOMPARE(url.path(QUrl::FullyDecoded), address.trimmed());
    }

    // Buttons and the check box describe themselves in the status line; the background empties
    // it; an edit box leaves it. (Controls near the top left: the offscreen screen is smaller
    // than the window.)
    void pointerHints()
    {
        QLabel *status = w()->panInfo;
        QCOMPARE(status->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QTest::mouseMove(w()->btnCodFisc);
        QCOMPARE(status->text(), QStringLiteral("Controlla il codice fiscale."));
        QTest::mouseMove(w()->txtCodFisc);
        QCOMPARE(status->text(), QStringLiteral("Controlla il codice fiscale."));
        QTest::mouseMove(w()->chkRicontatta);
        QCOMPARE(status->text(), QStringLiteral("Annota che il contatto è da ricontattare per questioni in sospeso."));
        auto *section = w()->findChild<QGroupBox *>(QStringLiteral("grpQuestioni"));
        QTest::mouseMove(section, QPoint(section->width() - 8, 30));
        QCOMPARE(status->text(), QString());
        QTest::mouseMove(w()->btnPartitaIva);
        QCOMPARE(status->text(), QStringLiteral("Controlla il numero di partita IVA."));
        QTest::mouseMove(w()->imgDecoro);
        QCOMPARE(status->text(), QString());

        // The margin around the centred panel of a window larger than the panel empties it too.
        w()->setWindowState(Qt::WindowNoState);
        w()->resize(w()->panContainer->size() + QSize(200, 200));
        QTest::mouseMove(w()->btnPartitaIva);
        QCOMPARE(status->text(), QStringLiteral("Controlla il numero di partita IVA."));
        QTest::mouseMove(w(), QPoint(5, 5));
        QCOMPARE(status->text(), QString());
    }

    // A usual occupation, typed, shows whole in its box: nothing scrolls out at the left.
    void occupationBoxFitsAUsualOccupation()
    {
        QLineEdit *edit = w()->txtOccupazione;
        edit->setFocus();
        auto cursorX = [edit] { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
        const int start = cursorX();
        const QString occupation = QStringLiteral("Commercialista");
        QTest::keyClicks(edit, occupation);
        edit->grab();  // a line edit scrolls its text when it paints
        QCOMPARE(cursorX() - edit->fontMetrics().horizontalAdvance(occupation), start);
    }

    void closingGoesBackToTheHomeMenu()
    {
        w()->txtCliente->setText(QStringLiteral("non salvato"));
        checkExitGoesHome(w(), contacts());
    }
};

QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
