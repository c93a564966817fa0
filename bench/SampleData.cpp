/*
 * Generates reproducible sample archives of deadlines and contacts for the benchmarks. A Sampler
 * seeded by the caller makes every draw. fillDeadline and fillContact turn those draws into one
 * record's fields, taken from the fixed word lists. writeRecords then appends count such records
 * through one reused record buffer. Fields are drawn in a fixed order, so a seed yields the same
 * file; changing the order or number of draws in a fill function changes every record after it.
 * Folder supplies the temporary directory the files live in.
 */
#include "SampleData.h"

#include "common/RecordFile.h"
#include "common/Text.h"
#include "contacts/Contatto.h"
#include "deadlines/Scadenza.h"
#include "deadlines/ScadenzaRules.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>
#include <initializer_list>
#include <stdexcept>

namespace {

// Each entry's name, province and cap belong together, and the fill functions always take them
// from the same entry.
struct City {
    const char16_t *name;
    const char16_t *province;
    const char16_t *cap;
};

constexpr City kCities[] = {
    {u"Milano", u"MI", u"20121"},   {u"Roma", u"RM", u"00184"},     {u"Napoli", u"NA", u"80133"},
    {u"Torino", u"TO", u"10121"},   {u"Bologna", u"BO", u"40121"},  {u"Firenze", u"FI", u"50122"},
    {u"Genova", u"GE", u"16121"},   {u"Palermo", u"PA", u"90133"},  {u"Bari", u"BA", u"70121"},
    {u"Venezia", u"VE", u"30121"},  {u"Verona", u"VR", u"37121"},   {u"Padova", u"PD", u"35121"},
    {u"Forlì", u"FC", u"47121"},    {u"Cantù", u"CO", u"22063"},    {u"Sant'Agnello", u"NA", u"80065"},
    {u"Laives", u"BZ", u"39055"},   {u"Aosta", u"AO", u"11100"},    {u"Cagliari", u"CA", u"09124"},
};

// Some entries hold a space, an apostrophe or an accented letter, so the generated names and
// e-mails contain those characters.
const QStringList kSurnames = {
    QStringLiteral("Rossi"),    QStringLiteral("Russo"),    QStringLiteral("Ferrari"),
    QStringLiteral("Esposito"), QStringLiteral("Bianchi"),  QStringLiteral("Romano"),
    QStringLiteral("Colombo"),  QStringLiteral("Ricci"),    QStringLiteral("Marino"),
    QStringLiteral("Greco"),    QStringLiteral("Bruno"),    QStringLiteral("Gallo"),
    QStringLiteral("Conti"),    QStringLiteral("De Luca"),  QStringLiteral("Mancini"),
    QStringLiteral("Costa"),    QStringLiteral("Giordano"), QStringLiteral("Lombardi"),
    QStringLiteral("D'Angelo"), QStringLiteral("Nicolò"),   QStringLiteral("Santoro"),
};

const QStringList kFirstNames = {
    QStringLiteral("Mario"),  QStringLiteral("Giuseppe"), QStringLiteral("Francesca"),
    QStringLiteral("Giulia"), QStringLiteral("Luca"),     QStringLiteral("Chiara"),
    QStringLiteral("Niccolò"), QStringLiteral("Andrea"),  QStringLiteral("Elena"),
    QStringLiteral("Lucia"),  QStringLiteral("Matteo"),   QStringLiteral("Sofia"),
    QStringLiteral("Alessandro"), QStringLiteral("Federica"), QStringLiteral("Gianluca"),
};


const QStringList kStreets = {
    QStringLiteral("Via Roma"),           QStringLiteral("Via Garibaldi"),
    QStringLiteral("Corso Vittorio Emanuele II"), QStringLiteral("Piazza del Popolo"),
    QStringLiteral("Via Dante Alighieri"), QStringLiteral("Viale dell'Università"),
    QStringLiteral("Via San Nicolò"),      QStringLiteral("Largo Cavour"),
};

const QStringList kReasons = {
    QStringLiteral("Versamento IVA trimestrale"),   QStringLiteral("Rata del mutuo"),
    QStringLiteral("Rinnovo assicurazione auto"),   QStringLiteral("Consulenza fiscale"),
    QStringLiteral("Riunione di condominio"),       QStringLiteral("Visita al cantiere"),
    QStringLiteral("Saldo fattura n. 2024/117"),    QStringLiteral("Tassa sui rifiuti (TARI)"),
    QStringLiteral("Presentazione del preventivo"), QStringLiteral("Revisione caldaia"),
};

const QStringList kTypes = {
    QStringLiteral("Pagamento"),  QStringLiteral("Appuntamento"), QStringLiteral("Scadenza fiscale"),
    QStringLiteral("Promemoria"), QStringLiteral("Telefonata"),
};

// The empty entry lets a pick leave the field empty, with the same chance as any other entry: 1 in
// 6 here and 1 in 4 for kOutcomes.
const QStringList kPayments = {
    QStringLiteral("Bonifico bancario"), QStringLiteral("Contanti"), QStringLiteral("Assegno"),
    QStringLiteral("Carta di credito"),  QStringLiteral("Modello F24 telematico"), QString(),
};

const QStringList kOutcomes = {
    QStringLiteral("Positivo"), QStringLiteral("Da richiamare"), QStringLiteral("Rinviato"), QString(),
};

const QStringList kOccupations = {
    QStringLiteral("Avvocato"), QStringLiteral("Commercialista"), QStringLiteral("Artigiano"),
    QStringLiteral("Insegnante"), QStringLiteral("Medico"), QStringLiteral("Imprenditore"),
};

// A long note that fills the 250-character fields; the field cuts it to its capacity.
const QString kLongText = QStringLiteral(
    "Verificare con il cliente la documentazione relativa all'attività svolta nell'anno, perché "
    "mancano le ricevute delle spese sostenute e la copia del contratto firmato; ricordare che il "
    "pagamento è dovuto entro la fine del mese e che le eventuali penalità saranno addebitate "
    "sulla prossima fattura. Più dettagli nella pratica n. 42.");

// Wraps one seeded generator, so every value in a file comes from a single reproducible sequence
// of draws.
class Sampler {
public:
    explicit Sampler(quint32 seed) : m_random(seed) {}

    // QRandomGenerator::bounded excludes its upper end, hence to + 1: number(1, 6) yields 1
    // through 6 inclusive.
    int number(int from, int to) { return int(m_random.bounded(from, to + 1)); }
    // Draws 1 to 100, so percent is the chance in percent: chance(0) is never true and chance(100)
    // always is.
    bool chance(int percent) { return number(1, 100) <= percent; }
    const QString &pick(const QStringList &list) { return list.at(number(0, int(list.size()) - 1)); }
    // One draw picks a whole city entry, which keeps its name, province and cap consistent.
    const City &city() { return kCities[number(0, int(std::size(kCities)) - 1)]; }

    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + number(0, 9));
        return text;
    }
    QString letters(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'A' + number(0, 25));
        return text;
    }
    // Surname first, then first name, separated by one space.
    QString person() { return pick(kSurnames) + u' ' + pick(kFirstNames); }
    QString fiscalCode()
    {
        // Six letters, two digits, a letter, two digits, a letter, three digits and a letter: 16
        // characters in all.
        return letters(6) + digits(2) + letters(1) + digits(2) + letters(1) + digits(3) + letters(1);
    }
    // Example: draws 12 and 3456789 give "+39 312 3456789".
    QString mobile() { return QStringLiteral("+39 3%1 %2").arg(digits(2), digits(7)); }
    QString landline() { return QStringLiteral("0%1 %2").arg(digits(2), digits(6)); }
    // House numbers run from 1 to 180.
    QString address() { return pick(kStreets) + u' ' + QString::number(number(1, 180)); }
    // An amount with a decimal comma, as the editor stores it after FormatImporto.
    QString amount()
    {
        // Example: 1234 and "05" give "1234,05" before FormatImporto; the whole part runs from 0
        // to 25000.
        return FormatImporto(QStringLiteral("%1,%2").arg(number(0, 25000)).arg(digits(2)), 4);
    }
    QString longTextOrShort(int longPercent, const QString &shortText)
    {
        // The caller builds the short text before this draw, so any draws it needs happen whether
        // or not the long text wins.
        return chance(longPercent) ? kLongText : shortText;
    }

private:
    QRandomGenerator m_random;
};

void fillDeadline(TScadenza &rec, Sampler &s, int year)
{
    const int month = s.number(1, 12);
    // The day is capped by that month's length in the given year, so 29 February occurs only in
    // leap years.
    const int day = s.number(1, QDate(year, month, 1).daysInMonth());
    const QString dd = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    const QString hh = QStringLiteral("%1").arg(s.number(8, 19), 2, 10, QLatin1Char('0'));
    // Minutes are 00, 15, 30 or 45 and hours 08 to 19, each padded to two digits.
    const QString mi = QStringLiteral("%1").arg(s.number(0, 3) * 15, 2, 10, QLatin1Char('0'));
    const City &place = s.city();

    using F = ScadenzaField;
    rec.set(F::Giorno, dd);
    rec.set(F::Mese, ScadenzaRules::monthNames().at(month - 1));
    rec.set(F::Anno, QString::number(year));
    // Example: day 5 of month 3 in 2024 gives "05/03/2024".
    rec.set(F::Data, dd + u'/' + mm + u'/' + QString::number(year));
    rec.set(F::OreApp, hh);
    rec.set(F::MinutiApp, mi);
    rec.set(F::Ora, hh + u':' + mi);
    // An integer from 0 to 30, as text.
    rec.set(F::Avviso, QString::number(s.number(0, 30)));
    rec.set(F::Pagatore, s.person());
    // 80% of records get a 16-character code and the rest get 11 digits.
    rec.set(F::CodFisc, s.chance(80) ? s.fiscalCode() : s.digits(11));
    rec.set(F::NumTessera, QStringLiteral("Zona ") + QString::fromUtf16(place.name));
    rec.set(F::Carica, s.longTextOrShort(10, s.chance(50) ? QStringLiteral("Nessuna") : QString()));
    rec.set(F::TelCel, s.mobile());
    rec.set(F::Recapito, s.chance(50) ? QStringLiteral("Cellulare") : QStringLiteral("E-mail"));
    // 30% of records get two names joined by a comma; the rest leave the field empty.
    rec.set(F::Anticipi, s.chance(30) ? s.person() + QStringLiteral(", ") + s.person() : QString());
    rec.set(F::Complessivo, s.address() + QStringLiteral(", ") + QString::fromUtf16(place.name));
    // 15 to 120 in steps of 15.
    rec.set(F::Rateazione, QStringLiteral("%1 minuti").arg(s.number(1, 8) * 15));
    rec.set(F::Beneficiario, s.pick(kTypes));
    rec.set(F::Dettagli, s.longTextOrShort(5, s.pick(kReasons)));
    rec.set(F::Officina, s.pick(kPayments));
    rec.set(F::Costo, s.amount());
    rec.set(F::Contatto, s.pick(kOutcomes));
    rec.set(F::Note, s.longTextOrShort(15, s.chance(40) ? QStringLiteral("Portare i documenti") : QString()));
    rec.setFlag(F::DaConfermare, s.chance(30));
    rec.setFlag(F::Effettuata, s.chance(60));
}

void fillContact(TContatto &rec, Sampler &s, int sequence)
{
    using F = ContattoField;
    const QString surname = s.pick(kSurnames), firstName = s.pick(kFirstNames);
    // A firm gets a company suffix instead of a first name, and its F::DataNasc is left empty.
    const bool firm = s.chance(20);
    // Birth and home are drawn separately and may be the same city.
    const City &birth = s.city(), &home = s.city();
    rec.set(F::Cliente, firm ? surname + QStringLiteral(" & C. S.r.l.") : surname + u' ' + firstName);
    // The day is capped at 28 so that it is valid in every month of any year.
    rec.set(F::DataNasc, firm ? QString()
                              : QStringLiteral("%1/%2/%3")
                                    .arg(s.number(1, 28), 2, 10, QLatin1Char('0'))
                                    .arg(s.number(1, 12), 2, 10, QLatin1Char('0'))
                                    .arg(s.number(1940, 2004)));
    rec.set(F::ComuneNasc, QString::fromUtf16(birth.name));
    rec.set(F::ProvNasc, QString::fromUtf16(birth.province));
    rec.set(F::Sesso, s.chance(50) ? QStringLiteral("M") : QStringLiteral("F"));
    rec.set(F::Recapito, s.chance(50) ? QStringLiteral("Ufficio") : QStringLiteral("Cellulare"));
    rec.set(F::IndirizzoRes, s.address());
    rec.set(F::ProvRes, QString::fromUtf16(home.province));
    rec.set(F::ComuneRes, QString::fromUtf16(home.name));
    rec.set(F::CapRes, QString::fromUtf16(home.cap));
    rec.set(F::Estremi, s.longTextOrShort(5, s.pick(kPayments)));
    rec.set(F::TelCasa, s.landline());
    rec.set(F::TelUff, s.chance(60) ? s.landline() : QString());
    rec.set(F::TelCel, s.mobile());
    rec.set(F::Fax, s.chance(20) ? s.landline() : QString());
    // Spaces are removed after the name is lowered, so a surname such as De Luca leaves no space
    // in the address.
    rec.set(F::Email, Text::LowerAZ(firstName + u'.' + surname).remove(u' ') + QStringLiteral("@esempio.it"));
    rec.set(F::CodFisc, s.fiscalCode());
    rec.set(F::Carta, s.chance(40) ? s.digits(16) : QString());
    rec.set(F::ScadeCarta, QStringLiteral("%1/%2").arg(s.number(1, 12), 2, 10, QLatin1Char('0')).arg(s.number(2025, 2030)));
    rec.set(F::PartitaIva, firm ? s.digits(11) : QString());
    // IT, two digits, a letter and 22 digits: 27 characters in all.
    rec.set(F::Iban, QStringLiteral("IT%1%2%3").arg(s.digits(2), s.letters(1), s.digits(22)));
    rec.set(F::Documento, QStringLiteral("Carta d'identità n. %1%2 rilasciata dal Comune di %3")
                              .arg(s.letters(2), s.digits(7), QString::fromUtf16(home.name)));
    rec.set(F::Occupazione, s.pick(kOccupations));
    rec.set(F::Civile, s.chance(50) ? QStringLiteral("Coniugato/a") : QStringLiteral("Celibe/Nubile"));
    rec.set(F::Titoli, s.chance(50) ? QStringLiteral("Dott.") : QString());
    rec.set(F::Prodotti, QStringLiteral("Consulenza, dichiarazione dei redditi, contabilità"));
    rec.set(F::Zona, QStringLiteral("Zona ") + QString::fromUtf16(home.name));
    rec.set(F::Questioni, s.longTextOrShort(10, QString()));
    // Example: a short note "Cliente dal 2005". 15% of contacts get the long text instead, though
    // the year is drawn either way.
    rec.set(F::Note, s.longTextOrShort(15, QStringLiteral("Cliente dal %1").arg(s.number(1990, 2024))));
    rec.setFlag(F::Ricontatta, s.chance(25));
    // One draw decides all three attachment pairs, so they are either all filled or all empty.
    const bool attached = s.chance(30);
    for (auto [file, desc, n] : {std::tuple{F::File01, F::Desc01, 1}, {F::File02, F::Desc02, 2},
                                 {F::File03, F::Desc03, 3}}) {
        // Example: record 1 gets "Allegato 1.pdf" to "Allegato 3.pdf" under folder 1.
        rec.set(file, attached ? QStringLiteral("/home/studio/Documenti/Clienti/%1/Allegato %2.pdf")
                                     .arg(sequence).arg(n)
                               : QString());
        rec.set(desc, attached ? QStringLiteral("Allegato %1: contratto e ricevute").arg(n) : QString());
    }
}

// One record buffer for the whole file, as a writer window keeps one: the bytes after a short
// value hold the tail of a longer earlier one.
template <typename Record, typename Fill>
void writeRecords(const QString &path, int count, Fill fill)
{
    // Each record is appended as Record::Size bytes taken from rec.data().
    RecordFile file(Record::Size);
    ApriArchivio(file, path);
    Record rec;
    for (int n = 0; n < count; ++n) {
        fill(rec, n);
        file.append(rec.data());
    }
}

}  // namespace

namespace SampleData {

void writeYear(const QString &path, int year, int count, quint32 seed)
{
    Sampler sampler(seed);
    // Every record gets the same year, and the index is ignored.
    writeRecords<TScadenza>(path, count, [&](TScadenza &rec, int) { fillDeadline(rec, sampler, year); });
}

void writeContacts(const QString &path, int count, quint32 seed)
{
    Sampler sampler(seed);
    // n + 1 numbers the contacts from 1, which their attachment paths use.
    writeRecords<TContatto>(path, count, [&](TContatto &rec, int n) { fillContact(rec, sampler, n + 1); });
}

Folder::Folder()
{
    // QTemporaryDir reports a failed creation only through isValid, so this check turns it into an
    // exception at construction.
    if (!isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

}  // namespace SampleData
