// The rules of deadline monitoring, as tables: the imminence rule, the period lists' selection
// and sort key, the cost summary's selection and total, the checks of the cost-summary query.
#include "support/TestSupport.h"

#include "deadlines/Scadenza.h"
#include "monitoring/CostQuery.h"
#include "monitoring/CostSummary.h"
#include "monitoring/Imminence.h"
#include "monitoring/PeriodRules.h"

#include <QtTest>

namespace {

// Checks the rules behind deadline monitoring with no windows at all: when a deadline is imminent,
// the code built from a record, which records each period list accepts, the cost summary's
// filters, total, unreadable counts and report text, and the checks on the cost-summary query
// entries. Records are built with recordOf, which fills a TScadenza field by field from a Fields
// value, or with cost, which sets only contact, reason, date and amount over the Fields defaults.
// Most tests are data-driven: each _data function declares columns and rows, and the test of the
// same name fetches one row at a time and compares. kToday, 15 March 2026, is the day imminence is
// measured from.
const QDate kToday(2026, 3, 15);

// The defaults give a deadline with notice 0, not fulfilled and an amount of 10,00, so each row
// sets only the fields it is about.
struct Fields {
    QString data;
    QString avviso = QStringLiteral("0");
    QString effettuata = QStringLiteral("No");
    QString giorno, mese, anno, oreApp, minutiApp;
    QString pagatore, dettagli;
    QString costo = QStringLiteral("10,00");
};

// Every field of Fields is stored, empty ones included, so the record holds exactly what the row
// gave.
TScadenza recordOf(const Fields &f)
{
    TScadenza record;
    using F = ScadenzaField;
    record.set(F::Data, f.data);
    record.set(F::Avviso, f.avviso);
    record.set(F::Effettuata, f.effettuata);
    record.set(F::Giorno, f.giorno);
    record.set(F::Mese, f.mese);
    record.set(F::Anno, f.anno);
    record.set(F::OreApp, f.oreApp);
    record.set(F::MinutiApp, f.minutiApp);
    record.set(F::Pagatore, f.pagatore);
    record.set(F::Dettagli, f.dettagli);
    record.set(F::Costo, f.costo);
    return record;
}

// A deadline of the cost-summary fixtures: contact, reason, date, amount.
TScadenza cost(const char *contact, const char *reason, const char *date, const char *amount = "10,00")
{
    Fields f;
    f.pagatore = QString::fromUtf8(contact);
    f.dettagli = QString::fromUtf8(reason);
    f.data = QString::fromUtf8(date);
    f.costo = QString::fromUtf8(amount);
    return recordOf(f);
}

}  // namespace

class TestMonitoringRules : public QObject {
    Q_OBJECT
private slots:
    // A deadline is imminent when it is not fulfilled and its date falls from today up to notice
    // days ahead: 25 March is ten days after kToday, so notice 10 reaches it and notice 9 does
    // not, while tomorrow with notice 0 and any past date are out. The flag must read No once
    // blanks are trimmed, in that case; the notice must be a whole number not below zero, a
    // leading plus allowed; an empty or impossible date is never imminent.
    void imminence_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<QString>("effettuata");
        QTest::addColumn<bool>("imminent");
        QTest::newRow("notice 0 on the due day") << "15/03/2026" << "0" << "No" << true;
        QTest::newRow("fulfilled") << "15/03/2026" << "0" << "Sì" << false;
        QTest::newRow("notice 10, due in ten days") << "25/03/2026" << "10" << "No" << true;
        QTest::newRow("notice 9, due in ten days") << "25/03/2026" << "9" << "No" << false;
        QTest::newRow("notice 0, due tomorrow") << "16/03/2026" << "0" << "No" << false;
        QTest::newRow("due yesterday, long notice") << "14/03/2026" << "30" << "No" << false;
        QTest::newRow("empty flag") << "15/03/2026" << "0" << "" << false;
        QTest::newRow("flag in lower case") << "15/03/2026" << "0" << "no" << false;
        QTest::newRow("flag with blanks") << "15/03/2026" << "0" << " No " << true;
        QTest::newRow("empty notice") << "15/03/2026" << "" << "No" << false;
        QTest::newRow("notice not a number") << "15/03/2026" << "1a" << "No" << false;
        QTest::newRow("notice with a sign") << "17/03/2026" << "+2" << "No" << true;
        QTest::newRow("negative notice") << "15/03/2026" << "-1" << "No" << false;
        QTest::newRow("date that does not exist") << "31/02/2026" << "30" << "No" << false;
        QTest::newRow("empty date") << "" << "30" << "No" << false;
        // 5 January 2027 is 296 days after kToday, within a notice of 365, so the count runs
        // across the year's end.
        QTest::newRow("next year, long notice") << "05/01/2027" << "365" << "No" << true;
    }
    // Both forms of isImminent, from the three texts and from a stored record, must agree on every
    // row.
    void imminence()
    {
        QFETCH(QString, data);
        QFETCH(QString, avviso);
        QFETCH(QString, effettuata);
        QFETCH(bool, imminent);
        QCOMPARE(isImminent(data, avviso, effettuata, kToday), imminent);
        Fields fields;
        fields.data = data;
        fields.avviso = avviso;
        fields.effettuata = effettuata;
        QCOMPARE(isImminent(recordOf(fields).data(), kToday), imminent);
    }

    // The code joins two characters of the date taken from its fourth character on, then the day,
    // hours and minutes as stored, unpadded: 05/03/2025 gives 03, then 05, 09, 30, for 03050930;
    // 5/3/2025 gives /2 then 5, 9, 30, for /25930; an empty date adds nothing.
    void codiceUnivoco_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("giorno");
        QTest::addColumn<QString>("ore");
        QTest::addColumn<QString>("minuti");
        QTest::addColumn<QString>("code");
        QTest::newRow("saved by the editor") << "05/03/2025" << "05" << "09" << "30" << "03050930";
        QTest::newRow("short date") << "5/3/2025" << "5" << "9" << "30" << "/25930";
        QTest::newRow("no date") << "" << "05" << "09" << "30" << "050930";
    }
    void codiceUnivoco()
    {
        QFETCH(QString, data);
        QFETCH(QString, giorno);
        QFETCH(QString, ore);
        QFETCH(QString, minuti);
        QFETCH(QString, code);
        Fields fields;
        fields.data = data;
        fields.giorno = giorno;
        fields.oreApp = ore;
        fields.minutiApp = minuti;
        QCOMPARE(::codiceUnivoco(recordOf(fields).data()), code);
    }

    // The calendar stands on 15 March 2026; today is 1 March 2027.
    void periodSelection_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("mese");
        QTest::addColumn<QString>("anno");
        QTest::addColumn<bool>("listed");
        // The day list takes only the calendar day's date; the month list compares the month name
        // in any case together with the year field; the imminent list works from today, not the
        // calendar.
        const int day = int(Period::Day), month = int(Period::Month), imminent = int(Period::Imminent);
        QTest::newRow("day: that day") << day << "15/03/2026" << "Marzo" << "2026" << true;
        QTest::newRow("day: another day of the month") << day << "16/03/2026" << "Marzo" << "2026" << false;
        QTest::newRow("day: that day a year later") << day << "15/03/2027" << "Marzo" << "2027" << false;
        QTest::newRow("month: as the editor stores it") << month << "01/03/2026" << "Marzo" << "2026" << true;
        QTest::newRow("month: in capitals") << month << "31/03/2026" << "MARZO" << "2026" << true;
        QTest::newRow("month: another year") << month << "01/03/2025" << "Marzo" << "2025" << false;
        QTest::newRow("month: another month") << month << "01/04/2026" << "Aprile" << "2026" << false;
        // The date is today, and with the default notice 0 and flag No that is imminent; the
        // calendar day lies a year in the past and is not.
        QTest::newRow("imminent: today's, not the calendar's") << imminent << "01/03/2027" << "Marzo" << "2027" << true;
        QTest::newRow("imminent: the calendar day") << imminent << "15/03/2026" << "Marzo" << "2026" << false;
    }
    void periodSelection()
    {
        QFETCH(int, period);
        QFETCH(QString, data);
        QFETCH(QString, mese);
        QFETCH(QString, anno);
        QFETCH(bool, listed);
        const PeriodSelection selection(Period(period), QDate(2026, 3, 15), QDate(2027, 3, 1));
        // The imminent list reads the archive of today's year, 2027, while the day and month lists
        // read the calendar's year, 2026.
        QCOMPARE(selection.archiveYear(), Period(period) == Period::Imminent ? QStringLiteral("2027")
                                                                             : QStringLiteral("2026"));
        Fields fields;
        fields.data = data;
        fields.mese = mese;
        fields.anno = anno;
        QCOMPARE(selection.accepts(recordOf(fields).data()), listed);
    }

    void costSelection_data()
    {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QStringList>("listed");
        // Filters match as substrings of the stored contact and reason, with case ignored for
        // these letters; inUse counts the filters that are not blank. A filter's leading blank is
        // searched for, so only the contact with a blank before that text matches, and a contact
        // filter of blanks alone counts for nothing.
        QTest::newRow("no filter") << "" << "" << 0
                                   << QStringList({"Rata mutuo", "Bollo auto", "Rata auto", "Caffè", "Tassa", "Perizia"});
        QTest::newRow("contact in any case") << "rossi" << "" << 1
                                             << QStringList({"Rata mutuo", "Bollo auto", "Rata auto"});
        QTest::newRow("contact and reason") << "ROSSI" << "rata" << 2 << QStringList({"Rata mutuo", "Rata auto"});
        QTest::newRow("reason alone") << "" << "auto" << 1 << QStringList({"Bollo auto", "Rata auto"});
        QTest::newRow("a leading blank is searched for") << " rossi" << "" << 1 << QStringList({"Rata auto"});
        // A filter of blanks only is no filter: it does not stand in for the reason in a contact
        // name that holds two blanks.
        QTest::newRow("blank contact is no filter") << "  " << "mutuo" << 1 << QStringList({"Rata mutuo"});
        // The accented capital is not matched to the stored lower-case accented letter, though
        // case is ignored for plain letters.
        QTest::newRow("accented capital is another letter") << "" << "caffÈ" << 1 << QStringList();
        QTest::newRow("accented letter as stored") << "" << "caffè" << 1 << QStringList({"Caffè"});
    }
    // The interval runs from 1 to 31 March 2026: both ends are in, the days around them out.
    void costSelection()
    {
        QFETCH(QString, contact);
        QFETCH(QString, reason);
        QFETCH(int, inUse);
        QFETCH(QStringList, listed);
        // The last two records lie one day before and one day after the interval, and stay out
        // under every filter; the contact with two blanks inside it is what the blank-filter row
        // guards.
        const QList<TScadenza> records = {
            cost("Rossi Mario", "Rata mutuo", "01/03/2026"),
            cost("ROSSI LUCA", "Bollo auto", "31/03/2026"),
            cost("Bianca rossi", "Rata auto", "15/03/2026"),
            cost("Bianchi Anna", "Caffè", "10/03/2026"),
            cost("Verdi  Carlo", "Tassa", "12/03/2026"),
            cost("Neri Ugo", "Perizia", "20/03/2026"),
            cost("Rossi Mario", "Rata mutuo", "28/02/2026"),
            cost("Rossi Mario", "Rata mutuo", "01/04/2026"),
        };
        CostSummary summary(contact, reason, QDate(2026, 3, 1), QDate(2026, 3, 31));
        QCOMPARE(summary.filtersInUse(), inUse);
        for (const TScadenza &record : records)
            summary.add(record.data());
        // lines() keeps the order in which records were added, so each expected list follows the
        // order above.
        QCOMPARE(reasonsOf(summary.lines()), listed);
        // All dates and amounts here read correctly, so neither unreadable count moves.
        QCOMPARE(summary.unreadableDates() + summary.unreadableAmounts(), 0);
    }

    // A file written elsewhere may store blanks around a name: the filters see them.
    void costFiltersSeeTheStoredText()
    {
        // storeUntrimmed writes the contact with a blank before and after it, which cost does not
        // do.
        TScadenza spaced = cost("", "Rata", "10/03/2026");
        storeUntrimmed(spaced, ScadenzaField::Pagatore, " Gialli Ugo ");
        const TScadenza trimmed = cost("Gialli Ugo", "Canone", "10/03/2026");
        // A filter with a leading blank matches only the spaced contact because its stored text
        // starts with a blank; one with a trailing blank matches it because a blank follows its
        // last word; the plain two-word filter matches both.
        for (const auto &[filter, listed] : {std::pair{" gialli", QStringList({"Rata"})},
                                             std::pair{"ugo ", QStringList({"Rata"})},
                                             std::pair{"gialli ugo", QStringList({"Rata", "Canone"})}}) {
            CostSummary summary(QString::fromUtf8(filter), QString(), QDate(2026, 3, 1), QDate(2026, 3, 31));
            summary.add(spaced.data());
            summary.add(trimmed.data());
            QCOMPARE(reasonsOf(summary.lines()), listed);
        }
    }

    void costTotal_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("unreadable");
        // Amounts use a comma for decimals and the total is written with two decimals and a comma.
        // Ten times 0,1 must give exactly 1,00, a negative amount lowers the total, and two
        // fifteen-digit amounts add up to sixteen digits without losing the last unit. A thousands
        // dot, an empty amount or letters make an amount unreadable: it is counted, listed and
        // left out of the sum.
        QTest::newRow("nothing listed") << QStringList() << "0,00" << 0;
        QTest::newRow("decimals") << QStringList({"10,5", "2,25"}) << "12,75" << 0;
        QTest::newRow("whole sum") << QStringList({"10", "20,00"}) << "30,00" << 0;
        QTest::newRow("0,1 ten times") << QStringList(10, QStringLiteral("0,1")) << "1,00" << 0;
        QTest::newRow("negative") << QStringList({"5", "-7,5"}) << "-2,50" << 0;
        QTest::newRow("fifteen digits") << QStringList({"999999999999999"}) << "999999999999999,00" << 0;
        QTest::newRow("beyond fifteen digits") << QStringList({"999999999999999", "999999999999999"})
                                               << "1999999999999998,00" << 0;
        QTest::newRow("thousands dot is no amount") << QStringList({"1.234,56", "10,00"}) << "10,00" << 1;
        QTest::newRow("empty and letters") << QStringList({"", "abc", "2,5"}) << "2,50" << 2;
    }
    // Every record lies in the interval: those with an unreadable amount are listed, not added.
    void costTotal()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QFETCH(int, unreadable);
        CostSummary summary(QString(), QString(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        for (const QString &amount : amounts)
            summary.add(cost("Rossi", "Rata", "10/03/2026", amount.toUtf8().constData()).data());
        // Every amount, readable or not, gives a listed line.
        QCOMPARE(summary.lines().size(), amounts.size());
        QCOMPARE(summary.totalText(), total);
        QCOMPARE(summary.unreadableAmounts(), unreadable);
    }

    // A date that cannot be read leaves the record out, only once it passed the filters.
    void costUnreadableDates()
    {
        // Only records whose contact passes the filter reach the date check: the two bad dates
        // with a matching contact are counted and dropped, the xx date fails the filter first and
        // is not counted, so the count is 2 and only 10 March is listed and summed.
        CostSummary summary(QStringLiteral("rossi"), QString(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        for (const char *date : {"31/02/2026", "", "10/03/2026"})
            summary.add(cost("Rossi", "Rata", date, "1,00").data());
        summary.add(cost("Bianchi", "Rata", "xx", "1,00").data());
        QCOMPARE(summary.lines().size(), 1);
        QCOMPARE(summary.totalText(), QStringLiteral("1,00"));
        QCOMPARE(summary.unreadableDates(), 2);
    }

    // With nothing unreadable the notice is empty; otherwise it has one sentence per kind,
    // singular or plural by its count, dates first, and the two are joined by \n\r\n\r.
    void unreadableNotice_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("notice");
        const QString one = QStringLiteral("10/03/2026"), bad = QStringLiteral("99/99/2026");
        QTest::newRow("all read") << QStringList({one}) << QStringList({"1"}) << QString();
        QTest::newRow("one date") << QStringList({bad}) << QStringList({"1"})
                                  << "Attenzione: 1 scheda con una data non valida è stata esclusa dal riepilogo.";
        // 1.000 is unreadable for its thousands dot and x for its letter, so both amounts count.
        QTest::newRow("two amounts")
            << QStringList({one, one}) << QStringList({"1.000", "x"})
            << "Attenzione: 2 schede con un importo non valido sono elencate, ma i loro importi non sono "
               "compresi nel totale.";
        QTest::newRow("both")
            << QStringList({bad, bad, one}) << QStringList({"1", "1", "x"})
            << "Attenzione: 2 schede con una data non valida sono state escluse dal riepilogo.\n\r\n\r"
               "1 scheda con un importo non valido è elencata, ma il suo importo non è compreso nel totale.";
    }
    void unreadableNotice()
    {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, amounts);
        QFETCH(QString, notice);
        CostSummary summary(QString(), QString(), QDate(2026, 1, 1), QDate(2026, 12, 31));
        for (qsizetype i = 0; i < dates.size(); ++i)
            summary.add(cost("Rossi", "Rata", dates[i].toUtf8().constData(), amounts[i].toUtf8().constData()).data());
        QCOMPARE(summary.unreadableNotice(), notice);
    }

    // reportLines trims the interval and total it is handed, as the blank before the interval and
    // after the total show, then adds the separator line and the euro sign before the total.
    void costReport()
    {
        QCOMPARE(CostSummary::reportTitle(QStringLiteral("- - -")),
                 QStringLiteral("Riepilogo scadenze   -   Contatto:  - - -"));
        QCOMPARE(CostSummary::reportLines({QStringLiteral("riga")}, QStringLiteral(" Dal   01/03/2026   al   31/03/2026"),
                                          QStringLiteral("12,75 ")),
                 QStringList({"riga", "- - - - - - - - - - - - - - - -",
                              "INTERVALLO SELEZIONATO:    Dal   01/03/2026   al   31/03/2026",
                              "TOTALE IMPORTI:            € 12,75"}));
    }

    // The checks stop at the first failure, which sets the message, its kind and the box to focus.
    // A missing entry, a blank one included, gives a Warning with no dates; an impossible date or
    // an end before the start gives a Notice with the dates built so far, so an impossible start
    // leaves the end empty. Passing rows keep the focus and give both dates, and the month name is
    // read in any case.
    void queryChecks_data()
    {
        using CostQuery::Box;
        QTest::addColumn<QStringList>("entries");  // year, start day, month, end day, month
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QString validDate = QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
        // A three-digit year fails before the empty drop-downs are looked at, so the year is
        // checked first.
        QTest::newRow("short year, nothing else")
            << QStringList({"201", "", "", "", ""}) << int(Box::Anno) << false
            << "Attenzione: indicare l'anno solare utilizzando quattro cifre." << "" << "";
        QTest::newRow("no start day") << QStringList({"2014", "", "Marzo", "01", "Aprile"}) << int(Box::GiornoInizio)
                                      << false
                                      << "Attenzione: indicare il giorno di inizio intervallo selezionandolo "
                                         "dall'elenco a cascata."
                                      << "" << "";
        QTest::newRow("no start month") << QStringList({"2014", "05", " ", "01", "Aprile"}) << int(Box::MeseInizio)
                                        << false
                                        << "Attenzione: indicare il mese di inizio intervallo selezionandolo "
                                           "dall'elenco a cascata."
                                        << "" << "";
        QTest::newRow("no end day") << QStringList({"2014", "05", "Marzo", "", "Aprile"}) << int(Box::GiornoFine)
                                    << false
                                    << "Attenzione: indicare il giorno di fine intervallo selezionandolo "
                                       "dall'elenco a cascata."
                                    << "" << "";
        QTest::newRow("only the end month missing")
            << QStringList({"2014", "05", "Marzo", "01", ""}) << int(Box::MeseFine) << false
            << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata." << "" << "";
        QTest::newRow("31 April") << QStringList({"2014", "31", "Aprile", "30", "Aprile"}) << int(Box::GiornoInizio)
                                  << true
                                  << "Attenzione: la data 31/04/2014 di inizio intervallo non esiste.\n\r\n\r" + validDate
                                  << "31/04/2014" << "";
        QTest::newRow("29 February, not a leap year")
            << QStringList({"2023", "29", "Febbraio", "30", "Aprile"}) << int(Box::GiornoInizio) << true
            << "Attenzione: la data 29/02/2023 di inizio intervallo non esiste.\n\r\n\r" + validDate << "29/02/2023" << "";
        QTest::newRow("end that does not exist")
            << QStringList({"2014", "01", "Giugno", "31", "Giugno"}) << int(Box::GiornoFine) << true
            << "Attenzione: la data 31/06/2014 di fine intervallo non esiste.\n\r\n\r" + validDate << "01/06/2014"
            << "31/06/2014";
        // End before start is the one failure that leaves the focus where it was.
        QTest::newRow("end before start")
            << QStringList({"2014", "05", "Marzo", "04", "Marzo"}) << int(Box::Unchanged) << true
            << "Attenzione: la data di fine intervallo (04/03/2014) non può essere anteriore a quella di inizio "
               "intervallo (05/03/2014).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
               "intervallo di tempo valido."
            << "05/03/2014" << "04/03/2014";
        QTest::newRow("29 February, leap year") << QStringList({"2024", "29", "Febbraio", "01", "Marzo"})
                                                << int(Box::Unchanged) << false << "" << "29/02/2024" << "01/03/2024";
        QTest::newRow("one day, month in capitals") << QStringList({"2014", "05", "MARZO", "05", "marzo"})
                                                    << int(Box::Unchanged) << false << "" << "05/03/2014"
                                                    << "05/03/2014";
    }
    void queryChecks()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, focus);
        QFETCH(bool, notice);
        QFETCH(QString, message);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const QString year = entries[0].trimmed();
        // The brace list passes the year as typed, the start day and month, the trimmed year, the
        // end day and month, and the trimmed year again, as the window's year labels would hold
        // it.
        const CostQuery::Result result =
            CostQuery::check({entries[0], entries[1], entries[2], year, entries[3], entries[4], year});
        QCOMPARE(result.passed, message.isEmpty());
        QCOMPARE(int(result.focus), focus);
        // The kind is compared only on failure; a passing result's kind is not checked.
        if (!result.passed)
            QCOMPARE(result.kind, notice ? MsgKind::Notice : MsgKind::Warning);
        QCOMPARE(result.message, message);
        QCOMPARE(result.dataInizio, start);
        QCOMPARE(result.dataFine, end);
    }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication, since these rules need no widgets.
QTEST_GUILESS_MAIN(TestMonitoringRules)
#include "tst_monitoringrules.moc"
