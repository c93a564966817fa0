#include "common/RecordCard.h"

#include "common/Clock.h"
#include "common/Text.h"

#include <QLocale>

namespace {

// The system's long time format without its time-zone part ("t", with the blank that parts it
// from the time): the card states the time of day, not "09:07:05 UTC". Quoted text stays.
QString longTimeFormatWithoutZone()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            kept += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        if (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        else if (i + 1 < format.size() && format[i + 1].isSpace())
            ++i;
    }
    return kept;
}

QString yesNo(bool ticked) { return ticked ? QStringLiteral("Sì") : QStringLiteral("No"); }

}  // namespace

QString schedaFooterNow()
{
    // Date and time come from one reading of the clock, so a card filled at midnight cannot
    // pair one day's date with the next day's time.
    const QDateTime now = Clock::now();
    return QStringLiteral("Stampa eseguita in data ") + now.date().toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" alle ore ") + QLocale::system().toString(now.time(), longTimeFormatWithoutZone());
}

Scheda deadlineCard(const DeadlineCardFields &fields)
{
    using Text::Trim;
    const QString blank = QStringLiteral(" ");
    Scheda card;
    card.title = QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO");
    card.rows = {{
        {QStringLiteral("Data scadenza:"),
         Trim(fields.giorno) + blank + Trim(fields.mese) + blank + Trim(fields.anno)},
        {QStringLiteral("Ora appuntamento:"), Trim(fields.oreApp) + QStringLiteral(":") + Trim(fields.minutiApp)},
        {QStringLiteral("Giorni preavviso:"), Trim(fields.avviso)},
        {QStringLiteral("Tipologia:"), Trim(fields.beneficiario)},
        {QStringLiteral("Causale scadenza:"), Trim(fields.dettagli)},
        {QStringLiteral("Pagamento:"), Trim(fields.officina)},
        {QStringLiteral("Importo in euro:"), Trim(fields.costo)},
        {QStringLiteral("Esito:"), Trim(fields.contatto)},
        {QStringLiteral("Cognome e nome:"), Trim(fields.pagatore)},
        {QStringLiteral("Codice fiscale:"), Trim(fields.codFisc)},
        {QStringLiteral("Zona:"), Trim(fields.numTessera)},
        {QStringLiteral("Questioni in sospeso:"), Trim(fields.carica)},
        {QStringLiteral("Tel. cellulare:"), Trim(fields.telCel)},
        {QStringLiteral("Recapito preferenziale:"), Trim(fields.recapito)},
        {QStringLiteral("Altre persone da incontrare:"), Trim(fields.anticipi)},
        {QStringLiteral("Luogo appuntamento:"), Trim(fields.complessivo)},
        {QStringLiteral("Durata prevista:"), Trim(fields.rateazione)},
        {QStringLiteral("Note:"), Trim(fields.note)},
        {QStringLiteral("Appuntamento da confermare:"), yesNo(fields.daConfermare)},
        {QStringLiteral("Pagamento effettuato:"), yesNo(fields.effettuata)},
        // The last four rows are left blank: they print as empty teal bars.
        {blank, blank},
        {blank, blank},
        {blank, blank},
        {blank, blank},
    }};
    card.footer = schedaFooterNow();
    return card;
}
