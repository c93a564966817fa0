// The record card: the deadline card's content, the painted page read back from a PDF, and
// print and preview going through their dialogs.
#include "common/CardReport.h"
#include "deadlines/DeadlineCard.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <csignal>

namespace {

// The fixed clock moment, 5 March 2031 at 09:07:05, from which expectedFooter() is written.
const QDateTime kPrintMoment(QDate(2031, 3, 5), QTime(9, 7, 5));

// The bottom line at kPrintMoment under the system locale main() sets: the time in the long
// format of that locale ("h:mm:ss AP t"), without its time zone.
QString expectedFooter() { return QStringLiteral("Stampa eseguita in data 05/03/2031 alle ore 9:07:05 AM"); }

// What the editor shows right after it opens on a new record of 2026.
DeadlineCardFields blankNewRecord()
{
    // All fields start empty; only the year, the hours, the minutes and the cost hold what the new
    // record shows.
    DeadlineCardFields fields;
    fields.anno = QStringLiteral("2026");
    fields.oreApp = QStringLiteral("00");
    fields.minutiApp = QStringLiteral("00");
    fields.costo = QStringLiteral("0,00");
    return fields;
}

// Every box filled, some with blanks around the text as a user may leave them.
DeadlineCardFields fullRecord()
{
    // Fills every box; the blanks and the tab around some values check that the card trims them.
    DeadlineCardFields fields;
    fields.giorno = QStringLiteral(" 5");
    fields.mese = QStringLiteral("Marzo ");
    fields.anno = QStringLiteral("2031");
    fields.oreApp = QStringLiteral("09");
    fields.minutiApp = QStringLiteral("30");
    fields.avviso = QStringLiteral("7");
    fields.beneficiario = QStringLiteral("Pagamento");
    fields.dettagli = QStringLiteral("Rata mutuo casa");
    fields.officina = QStringLiteral("Bonifico");
    fields.costo = QStringLiteral("1250,50");
    fields.contatto = QStringLiteral("In attesa");
    fields.pagatore = QStringLiteral("\tRossi Mario");
    fields.codFisc = QStringLiteral("RSSMRA80A01H501U");
    fields.numTessera = QStringLiteral("Nord");
    fields.carica = QStringLiteral("Documenti da firmare");
    fields.telCel = QStringLiteral("3331234567");
    fields.recapito = QStringLiteral("Ufficio");
    fields.anticipi = QStringLiteral("Bianchi Anna");
    fields.complessivo = QStringLiteral("Città di Castello");
    fields.rateazione = QStringLiteral("1 ora");
    fields.note = QStringLiteral("Portare la ricevuta  ");
    // The two flags differ, so each flag row must follow its own box and not the other.
    fields.daConfermare = false;
    fields.effettuata = true;
    return fields;
}

// The 24 expected rows in order; the last four have a single blank as label and value. Their
// labels are also checked against the blank record.
const std::array<SchedaRow, 24> kFullRecordRows = {{
    {"Data scadenza:", "5 Marzo 2031"},
    {"Ora appuntamento:", "09:30"},
    {"Giorni preavviso:", "7"},
    {"Tipologia:", "Pagamento"},
    {"Causale scadenza:", "Rata mutuo casa"},
    {"Pagamento:", "Bonifico"},
    {"Importo in euro:", "1250,50"},
    {"Esito:", "In attesa"},
    {"Cognome e nome:", "Rossi Mario"},
    {"Codice fiscale:", "RSSMRA80A01H501U"},
    {"Zona:", "Nord"},
    {"Questioni in sospeso:", "Documenti da firmare"},
    {"Tel. cellulare:", "3331234567"},
    {"Recapito preferenziale:", "Ufficio"},
    {"Altre persone da incontrare:", "Bianchi Anna"},
    {"Luogo appuntamento:", "Città di Castello"},
    {"Durata prevista:", "1 ora"},
    {"Note:", "Portare la ricevuta"},
    {"Appuntamento da confermare:", "No"},
    {"Pagamento effettuato:", "Sì"},
    {" ", " "},
    {" ", " "},
    {" ", " "},
    {" ", " "},
}};

// Runs a command-line tool, waits up to 30 s and returns its standard output as UTF-8. If it
// cannot start, times out or exits non-zero, it returns an empty string, so the later comparisons
// fail.
QString runPoppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfLayoutText(const QString &pdf)
{
    // "-layout" keeps each label and its value on one text line; "-" sends the text to standard
    // output.
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

void paintToPdf(const QString &path, const Scheda &card)
{
    // The writer goes out of scope at return, before any test reads the file.
    QPdfWriter writer(path);
    paintScheda(&writer, card);
}

// The page's lines with text, each trimmed.
QStringList textLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

struct PdfWord {
    QString text;
    double xMinMm, yMinMm, xMaxMm, yMaxMm;  // from the page's top-left corner
};

QList<PdfWord> pdfWords(const QString &pdf)
{
    // With "-bbox", pdftotext writes HTML in which each word is an element carrying its box; the
    // expression captures xMin, yMin, xMax and yMax, then the word.
    const QString html = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // pdftotext gives positions in points, and 72 points make 25.4 mm.
    const double mmPerPoint = 25.4 / 72.0;
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words.append({match.captured(5), match.captured(1).toDouble() * mmPerPoint,
                      match.captured(2).toDouble() * mmPerPoint, match.captured(3).toDouble() * mmPerPoint,
                      match.captured(4).toDouble() * mmPerPoint});
    }
    return words;
}

// Prints `card` to the PDF file `path`, through the print dialog or the preview's print tool,
// which opens the same dialog; with no path, to the printer.
enum class PrintRoute { Dialog, Preview };

// The owner widget is the parent of the dialogs. The hook points a print dialog at the PDF file
// and accepts it; any other dialog is the preview, whose "Stampa" tool opens the print dialog
// (handled by the first branch), and is then rejected.
void printToFile(PrintRoute route, const Scheda &card, const QString &path)
{
    QWidget owner;
    const ModalHook aimAtFile([&](QDialog *window) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(window)) {
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(path);
            return int(QDialog::Accepted);
        }
        // This relies on the preview having a toolbar; it is found by type, not by name.
        for (QAction *tool : window->findChild<QToolBar *>()->actions()) {
            if (tool->text() == QStringLiteral("Stampa"))
                tool->trigger();
        }
        return int(QDialog::Rejected);
    });
    if (route == PrintRoute::Dialog)
        printScheda(&owner, card);
    else
        previewScheda(&owner, card);
}

}  // namespace

// The clock is fixed for the whole run, and init() sets it back each time because
// footerTakesTheClockWhenFilled moves it.
class TestScheda : public QObject {
    Q_OBJECT
    FixedClock m_clock{kPrintMoment};

private slots:
    void initTestCase()
    {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past FileSizeLimit fails, no signal
        // Mapping Arial to Liberation Sans keeps text widths, and so where long values are cut,
        // the same where Arial is not installed.
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        // Most tests read the painted PDFs back with pdftotext, so the run stops at once with a
        // reason if the tool is missing.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) reads the painted cards back");
    }
    void init() { m_clock.set(kPrintMoment); }

    void blankNewRecordCard()
    {
        const Scheda card = deadlineCard(blankNewRecord());
        QCOMPARE(card.title, QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"));
        QCOMPARE(card.footer, expectedFooter());
        // Rows count from 1. Row 1 joins day, month and year with blanks, so an empty day and
        // month give "  2026". Row 2 is hours:minutes, "00:00". Rows 19 and 20 are "No" because
        // both flags default to false. Rows 21-24 hold a single blank. Every other row is empty.
        for (int n = 1; n <= 24; ++n) {
            QString expected;
            switch (n) {
            case 1: expected = QStringLiteral("  2026"); break;
            case 2: expected = QStringLiteral("00:00"); break;
            case 7: expected = QStringLiteral("0,00"); break;
            case 19:
            case 20: expected = QStringLiteral("No"); break;
            case 21: case 22: case 23: case 24: expected = QStringLiteral(" "); break;
            }
            QCOMPARE(card.rows[n - 1].value, expected);
            // Labels do not depend on the content, so the blank record has the same labels as the
            // full one.
            QCOMPARE(card.rows[n - 1].label, kFullRecordRows[n - 1].label);
        }
    }

    void fullRecordCardTrimsEveryBoxAndShowsTheFlags()
    {
        // Trimming shows here: " 5" and "Marzo " give "5 Marzo 2031", the tab goes from the name
        // and the trailing blanks from the note; false shows as "No", true as "Sì".
        const Scheda card = deadlineCard(fullRecord());
        for (int n = 1; n <= 24; ++n) {
            QCOMPARE(card.rows[n - 1].label, kFullRecordRows[n - 1].label);
            QCOMPARE(card.rows[n - 1].value, kFullRecordRows[n - 1].value);
        }
        QCOMPARE(card.footer, expectedFooter());
    }

    void timeRowKeepsTheColonWhenEmptyAndFlagsFollowTheirOwnBox()
    {
        DeadlineCardFields fields;
        fields.daConfermare = true;
        const Scheda card = deadlineCard(fields);
        // With every box empty, row 1 is just the two joining blanks and row 2 only the colon.
        QCOMPARE(card.rows[0].value, QStringLiteral("  "));
        QCOMPARE(card.rows[1].value, QStringLiteral(":"));
        QCOMPARE(card.rows[18].value, QStringLiteral("Sì"));
        QCOMPARE(card.rows[19].value, QStringLiteral("No"));
    }

    void footerTakesTheClockWhenFilled()
    {
        // schedaFooterNow reads the clock at each call; under the 12-hour locale that main() sets,
        // 23:59:58 shows as 11:59:58 PM.
        QCOMPARE(schedaFooterNow(), expectedFooter());
        m_clock.set(QDateTime(QDate(2030, 12, 31), QTime(23, 59, 58)));
        QCOMPARE(schedaFooterNow(), QStringLiteral("Stampa eseguita in data 31/12/2030 alle ore 11:59:58 PM"));
    }

    void paintedPageHasTitleRowsInOrderAndBottomLine()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("scheda.pdf"));
        paintToPdf(pdf, deadlineCard(fullRecord()));

        const QString info = runPoppler(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo must report exactly one page of A4, 595 by 841 or 842 points.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));

        const QStringList lines = textLines(pdfLayoutText(pdf));
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"));
        QCOMPARE(lines.last(), expectedFooter());
        // The scan moves forward only, so each of rows 1-20 must appear after the one before it.
        // The four blank rows have no text to find and are not searched.
        qsizetype at = 0;
        for (int n = 1; n <= 20; ++n) {
            const SchedaRow &row = kFullRecordRows[n - 1];
            while (at < lines.size() && !lines[at].startsWith(row.label))
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("row %1 missing or out of order").arg(n)));
            // The value is whatever follows the label on the same text line, trimmed.
            QCOMPARE(lines[at].mid(row.label.size()).trimmed(), row.value);
            ++at;
        }
    }

    void longValueIsCutAtTheBoxEdgeOnOneLine()
    {
        DeadlineCardFields fields = fullRecord();
        QString reason;
        // Repeating "Causale lunga " and cutting to 250 gives a reason at the full capacity of
        // Dettagli.
        while (reason.size() < 250)
            reason += QStringLiteral("Causale lunga ");
        fields.dettagli = reason.left(250);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lunga.pdf"));
        paintToPdf(pdf, deadlineCard(fields));

        const QStringList lines = textLines(pdfLayoutText(pdf));
        const auto row5 = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral("Causale scadenza:"));
        });
        QVERIFY(row5 != lines.end());
        const QString shown = row5->mid(QStringLiteral("Causale scadenza:").size()).trimmed();
        // What is shown must be a start of the reason between 31 and 119 characters long, well
        // short of 250 and not nearly empty.
        QVERIFY2(shown.size() > 30 && shown.size() < 120, qPrintable(shown));
        QVERIFY(fields.dettagli.startsWith(shown));
        // Nothing of the reason spills onto another line: row 6 follows directly.
        QVERIFY((row5 + 1)->startsWith(QStringLiteral("Pagamento:")));

        // The last word drawn ends at the value box's right edge (10 + 60 + 128 mm), allowing
        // for the one character that crosses it and is clipped there.
        double rightmost = 0;
        // Row 5 spans 10 + 24 + 10·4 = 74 mm to 80 mm from the top; only words wholly inside that
        // band count.
        for (const PdfWord &word : pdfWords(pdf))
            if (word.yMinMm > 10 + 24 + 40 && word.yMaxMm < 10 + 24 + 40 + 6)
                rightmost = std::max(rightmost, word.xMaxMm);
        // The box's right edge is 10 + 60 + 128 = 198 mm; the last word must end past 190 mm and
        // before 201 mm.
        QVERIFY2(rightmost > 190 && rightmost < 198 + 3, qPrintable(QString::number(rightmost)));
    }

    void boxesLieAtTheirPlaces()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("posti.pdf"));
        paintToPdf(pdf, deadlineCard(fullRecord()));
        const QList<PdfWord> words = pdfWords(pdf);
        QVERIFY(!words.isEmpty());
        // Returns the first word with that text whose top is not above minTop; an empty PdfWord
        // means it was not found.
        auto find = [&words](const QString &text, double minTop) {
            for (const PdfWord &word : words)
                if (word.text == text && word.yMinMm >= minTop)
                    return word;
            return PdfWord{};
        };
        // Row n spans 10 + 24 + 10(n-1) to that + 6 mm from the top of the sheet; labels
        // start inside the box at 13 mm, values inside theirs at 70 mm.
        const struct { int row; QString label; QString value; } samples[] = {
            {1, "Data", "5"}, {9, "Cognome", "Rossi"}, {20, "Pagamento", "Sì"}};
        for (const auto &sample : samples) {
            // Row 9's top, for example, is 10 + 24 + 80 = 114 mm, so its words must lie between
            // 113.5 and 120.5 mm, and start at 13-15 mm for the label or 70-72 mm for the value.
            const double top = 10 + 24 + 10 * (sample.row - 1);
            for (const auto &[text, left] : {std::pair{sample.label, 13.0}, std::pair{sample.value, 70.0}}) {
                // Searching only from just above the row skips earlier matches of the same word,
                // such as row 4's value "Pagamento" above row 20's label.
                const PdfWord word = find(text, top - 1);
                QVERIFY2(!word.text.isEmpty(), qPrintable(text));
                QVERIFY2(word.yMinMm >= top - 0.5 && word.yMaxMm <= top + 6.5, qPrintable(text));
                QVERIFY2(word.xMinMm >= left && word.xMinMm < left + 2, qPrintable(text));
            }
        }
        const PdfWord title = find(QStringLiteral("SCHEDA"), 0);
        // The title word must lie between 13 and 22 mm from the top, and the footer's between
        // 278.5 and 285.5 mm.
        QVERIFY(title.yMinMm > 13 && title.yMaxMm < 22);
        const PdfWord footer = find(QStringLiteral("Stampa"), 0);
        QVERIFY(footer.yMinMm > 10 + 269 - 0.5 && footer.yMaxMm < 10 + 275 + 0.5);
    }

    void boxesHaveTheirFillsAndTheLogoIsDrawn()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("colori.pdf"));
        paintToPdf(pdf, deadlineCard(fullRecord()));
        const int dpi = 50;
        // The page is rendered at 50 dpi; "-singlefile" names the image colori.png without a page
        // number.
        runPoppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                                QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("colori"))});
        const QImage page(dir.filePath(QStringLiteral("colori.png")));
        QVERIFY(!page.isNull());
        auto at = [&page, dpi](double xMm, double yMm) {
            // Converts mm to pixels at that resolution: 35 mm × 50 / 25.4 = 68.9, which becomes
            // pixel 68.
            return page.pixelColor(int(xMm * dpi / 25.4), int(yMm * dpi / 25.4));
        };
        // Points of each box away from its text, in mm from the sheet's corner.
        const QColor orange(0xE8, 0x73, 0x1A), teal(0x1F, 0x8A, 0x8A);
        const struct { const char *what; double x, y; QColor colour; } samples[] = {
            {"title", 10 + 25, 10 + 4, orange},
            {"row 1 label", 10 + 52, 10 + 24 + 1, teal},
            {"row 24 label", 10 + 30, 10 + 254 + 3, teal},
            {"row 20 value", 10 + 150, 10 + 214 + 3, Qt::white},
            {"bottom line", 10 + 5, 10 + 270, orange},
        };
        for (const auto &sample : samples) {
            const QColor found = at(sample.x, sample.y);
            // The sum of the three channel differences must stay under 30, which allows for small
            // rendering differences.
            const int distance = std::abs(found.red() - sample.colour.red())
                                 + std::abs(found.green() - sample.colour.green())
                                 + std::abs(found.blue() - sample.colour.blue());
            QVERIFY2(distance < 30, sample.what);
        }
        int yellow = 0;
        // Samples the logo area every 0.5 mm: 34 × 26 = 884 points, of which more than 100 must be
        // yellowish for the logo to count as drawn.
        for (double x = 13; x < 30; x += 0.5)
            for (double y = 13; y < 26; y += 0.5) {
                const QColor pixel = at(x, y);
                yellow += pixel.red() > 220 && pixel.green() > 160 && pixel.blue() < 120;
            }
        QVERIFY2(yellow > 100, qPrintable(QString::number(yellow)));
    }

    void printPaintsOnlyWhenTheDialogIsAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void printPaintsOnlyWhenTheDialogIsAccepted()
    {
        QFETCH(bool, accept);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        QWidget owner;
        int shown = 0;
        const ModalHook printToPdf([&](QDialog *window) {
            ++shown;
            auto *dialog = qobject_cast<QPrintDialog *>(window);
            // Any dialog that is not a print dialog, or has another parent, is rejected, so no
            // file is written and the exists check fails.
            if (!dialog || window->parentWidget() != &owner)
                return int(QDialog::Rejected);
            QPrinter *printer = dialog->printer();
            // The printer must come set to one copy, A4 and portrait; otherwise it is rejected the
            // same way.
            if (printer->copyCount() != 1 || printer->pageLayout().pageSize().id() != QPageSize::A4
                || printer->pageLayout().orientation() != QPageLayout::Portrait)
                return int(QDialog::Rejected);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            // A cancelled dialog must leave no file behind.
            return int(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        printScheda(&owner, deadlineCard(fullRecord()));
        // Printing opens exactly one dialog, whether it is accepted or not.
        QCOMPARE(shown, 1);
        QCOMPARE(QFile::exists(pdf), accept);
        if (accept) {
            const QStringList lines = textLines(pdfLayoutText(pdf));
            QVERIFY(!lines.isEmpty());
            QCOMPARE(lines.first(), QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"));
            QCOMPARE(lines.last(), expectedFooter());
        }
    }

    // The preview shows the card at 100 % on its one page with its tools and no others; its
    // print tool prints the same page through the print dialog, its close tool closes it.
    void previewShowsTheCardWithItsToolsAndPrintsTheSamePage()
    {
        QTemporaryDir dir;
        const QString painted = dir.filePath(QStringLiteral("diretta.pdf"));
        const QString fromPreview = dir.filePath(QStringLiteral("anteprima.pdf"));
        const Scheda card = deadlineCard(fullRecord());
        // The card painted directly is the reference for what the preview's print must produce.
        paintToPdf(painted, card);

        QWidget owner;
        int shown = 0, printDialogs = 0, pages = 0;
        double zoom = 0;
        QStringList tools;
        bool fullScreen = false, thumbnails = false, closed = false;
        const ModalHook hook([&](QDialog *window) {
            // The preview's "Stampa" tool opens this print dialog from inside the preview; it is
            // pointed at a second PDF file and accepted.
            if (auto *print = qobject_cast<QPrintDialog *>(window)) {
                ++printDialogs;
                print->printer()->setOutputFormat(QPrinter::PdfFormat);
                print->printer()->setOutputFileName(fromPreview);
                return int(QDialog::Accepted);
            }
            ++shown;
            // The page and thumbnail views are found by their object names.
            auto *page = window->findChild<QPrintPreviewWidget *>(QStringLiteral("anteprimaPagina"));
            auto *bar = window->findChild<QToolBar *>();
            if (!page || !bar || window->parentWidget() != &owner)
                return int(QDialog::Rejected);
            zoom = page->zoomFactor();
            pages = page->pageCount();
            QHash<QString, QAction *> byText;
            // Tools with empty text are skipped, so the list holds only named tools, which are
            // then triggered by name.
            for (QAction *action : bar->actions()) {
                if (!action->text().isEmpty()) {
                    tools.append(action->text());
                    byText.insert(action->text(), action);
                }
            }
            // The tools run in order: full screen, thumbnails, print, then close. Whether the
            // window closed is read after "Chiudi", and the window's own result is returned.
            byText.value(QStringLiteral("Schermo intero"))->trigger();
            fullScreen = window->isFullScreen();
            byText.value(QStringLiteral("Miniature"))->trigger();
            thumbnails = window->findChild<QPrintPreviewWidget *>(QStringLiteral("anteprimaMiniature"))->isVisible();
            byText.value(QStringLiteral("Stampa"))->trigger();
            byText.value(QStringLiteral("Chiudi"))->trigger();
            closed = !window->isVisible();
            return window->result();
        });
        previewScheda(&owner, card);
        QCOMPARE(shown, 1);
        // 1.0 is the 100 % zoom.
        QCOMPARE(zoom, 1.0);
        QCOMPARE(pages, 1);
        QCOMPARE(tools, QStringList({"Stampa", "Zoom indietro", "Zoom avanti", "Schermo intero", "Miniature",
                                     "Prima pagina", "Pagina precedente", "Pagina successiva", "Ultima pagina",
                                     "Chiudi"}));
        QVERIFY(fullScreen);
        QVERIFY(thumbnails);
        QVERIFY(closed);
        QCOMPARE(printDialogs, 1);
        const QString previewText = pdfLayoutText(fromPreview);
        QVERIFY(!previewText.isEmpty());
        // Both files must give the same text lines after trimming.
        QCOMPARE(textLines(previewText), textLines(pdfLayoutText(painted)));
    }

    // A print to a file that cannot be written whole (the limit stops it at its first byte, in
    // its middle or at its last byte) says so and keeps the earlier file; with room it is
    // written whole.
    void aPrintToAFileThatCannotBeWrittenKeepsTheEarlierFile_data()
    {
        QTest::addColumn<PrintRoute>("route");
        QTest::addColumn<double>("roomShare");
        for (const auto &[name, route] : {std::pair("print dialog", PrintRoute::Dialog),
                                          std::pair("preview", PrintRoute::Preview)}) {
            // Each route runs with three room shares: 0, half, and the whole size (one byte
            // short).
            QTest::addRow("%s, no room", name) << route << 0.0;
            QTest::addRow("%s, room for half", name) << route << 0.5;
            QTest::addRow("%s, one byte short", name) << route << 1.0;
        }
    }
    void aPrintToAFileThatCannotBeWrittenKeepsTheEarlierFile()
    {
        QFETCH(PrintRoute, route);
        QFETCH(double, roomShare);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        const Scheda card = deadlineCard(fullRecord());
        MessageRecorder messages;
        // A first print with no limit gives the file's full size, on which the limit is then
        // based.
        printToFile(route, card, pdf);
        const QByteArray whole = readFileBytes(pdf);
        // The first file must be a complete PDF, from its header to its end marker.
        QVERIFY(whole.startsWith("%PDF-") && whole.trimmed().endsWith("%%EOF"));
        QCOMPARE(textLines(pdfLayoutText(pdf)).first(), QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"));

        const QByteArray older("an older print");
        // Older content is put in place so the test can show that a failed print leaves it
        // unchanged.
        writeFileBytes(pdf, older);
        {
            // The limit lasts only for this block, so reading the file afterwards is not limited.
            const FileSizeLimit limit{roomFor(whole.size(), roomShare)};
            printToFile(route, card, pdf);
        }
        // Exactly one Notice, naming the file with the platform's separators.
        QCOMPARE(messages.messages,
                 (QList<RecordedMessage>{{MsgKind::Notice,
                                          QStringLiteral("Non è stato possibile stampare sul file:\r\n")
                                              + QDir::toNativeSeparators(pdf)
                                              + QStringLiteral("\r\n\r\nControllare che nella cartella si possa "
                                                               "scrivere e che il disco non sia pieno.")}}));
        QCOMPARE(readFileBytes(pdf), older);
        // Nothing else, not even a hidden file, may be left beside stampa.pdf.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stampa.pdf"});
    }

    // A printer that refuses the print (here one with neither a print system nor a file behind
    // it, whose painting cannot begin) is reported, whichever way the print was started.
    void aPrintThePrinterRefusesIsReported_data()
    {
        QTest::addColumn<PrintRoute>("route");
        QTest::newRow("print dialog") << PrintRoute::Dialog;
        QTest::newRow("preview") << PrintRoute::Preview;
    }
    void aPrintThePrinterRefusesIsReported()
    {
        QFETCH(PrintRoute, route);
        MessageRecorder messages;
        // Declares the warning Qt prints when painting on the printer cannot begin.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        printToFile(route, deadlineCard(fullRecord()), QString());
        QCOMPARE(messages.messages,
                 (QList<RecordedMessage>{{MsgKind::Notice,
                                          QStringLiteral("Non è stato possibile stampare sulla stampante.\r\n\r\n"
                                                         "Controllare che la stampante sia accesa, collegata e "
                                                         "pronta.")}}));
    }
};

// main() is written out, not generated by a macro, so the locale variable can be set before the
// application is created.
int main(int argc, char **argv)
{
    // The card takes the time in the system's long format: a fixed system locale with a
    // 12-hour clock and a time-zone part makes the expected bottom line exact.
    qputenv("LC_ALL", "en_US.UTF-8");
    // The QApplication is created only after LC_ALL is set, so it takes up that locale.
    QApplication app(argc, argv);
    TestScheda test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scheda.moc"
