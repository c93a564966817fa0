/*
 * Turns the deadline editor's texts and two ticks into the deadline card. The labels come in a
 * fixed order and each text is trimmed. The date and time are joined from their parts, the ticks
 * show as Sì or No, four blank rows close the card, and the footer is taken at build time.
 */
#include "deadlines/DeadlineCard.h"

#include "common/Text.h"

namespace {

QString yesNo(bool ticked) { return ticked ? QStringLiteral("Sì") : QStringLiteral("No"); }

}  // namespace

Scheda deadlineCard(const DeadlineCardFields &fields)
{
    using Text::Trim;
    // This blank separates the date parts and also fills both sides of the trailing rows; with all
    // three date parts empty, the date value is two blanks.
    const QString blank = QStringLiteral(" ");
    Scheda card;
    card.title = QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO");
    // Several labels differ from the field names (Zona shows numTessera, Esito shows contatto);
    // the time row is hours, a colon and minutes, so empty parts give ":" alone.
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
