/*
 * Builds the contact card from the text the caller's `shown` callback gives for each field,
 * trimming every value. The rows follow a fixed label order, and the two places and the credit
 * card each join several fields into one value. Only the area label depends on the use.
 */
#include "contacts/SchedaContatto.h"

#include "common/Text.h"

Scheda contactCard(const std::function<QString(ContattoField)> &shown, ContactCardUse use)
{
    using F = ContattoField;
    // Values are trimmed here, so padded box text is fine; an empty field still gives its row,
    // with an empty value.
    const auto value = [&shown](F field) { return Text::Trim(shown(field)); };
    // A municipality with its province code after one blank, both parts trimmed: an empty
    // card shows the blank alone.
    const auto place = [&value](F municipality, F province) {
        return value(municipality) + u' ' + value(province);
    };
    const QString areaLabel = use == ContactCardUse::Pdf ? QStringLiteral("Zona di appartenenza:")
                                                         : QStringLiteral("Zona:");
    Scheda card;
    card.title = QStringLiteral("SCHEDA ANAGRAFICA CONTATTO");
    // The credit card row keeps its "N. " and "  -  Scadenza: " text even when both fields are
    // empty.
    card.rows = {{
        {QStringLiteral("Cognome e nome:"), value(F::Cliente)},
        {QStringLiteral("Data di nascita:"), value(F::DataNasc)},
        {QStringLiteral("Comune di nascita:"), place(F::ComuneNasc, F::ProvNasc)},
        {QStringLiteral("Sesso:"), value(F::Sesso)},
        {QStringLiteral("Recapito preferenziale:"), value(F::Recapito)},
        {QStringLiteral("Indirizzo di residenza:"), value(F::IndirizzoRes)},
        {QStringLiteral("Comune di residenza:"), place(F::ComuneRes, F::ProvRes)},
        {QStringLiteral("Modalità pagamento:"), value(F::Estremi)},
        {QStringLiteral("Tel. casa:"), value(F::TelCasa)},
        {QStringLiteral("Tel. ufficio:"), value(F::TelUff)},
        {QStringLiteral("Tel. cellulare:"), value(F::TelCel)},
        {QStringLiteral("Fax:"), value(F::Fax)},
        {QStringLiteral("E-mail:"), value(F::Email)},
        {QStringLiteral("Codice fiscale:"), value(F::CodFisc)},
        {QStringLiteral("Partita IVA:"), value(F::PartitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + value(F::Carta) + QStringLiteral("  -  Scadenza: ") + value(F::ScadeCarta)},
        {QStringLiteral("IBAN:"), value(F::Iban)},
        {QStringLiteral("Estremi documento:"), value(F::Documento)},
        {QStringLiteral("Occupazione:"), value(F::Occupazione)},
        {QStringLiteral("Titoli e qualifiche:"), value(F::Titoli)},
        {QStringLiteral("Prodotti e servizi:"), value(F::Prodotti)},
        {areaLabel, value(F::Zona)},
        {QStringLiteral("Questioni in sospeso:"), value(F::Questioni)},
        {QStringLiteral("Note:"), value(F::Note)},
    }};
    // The footer is taken when the card is built, so a card built earlier and shown later carries
    // the earlier footer.
    card.footer = schedaFooterNow();
    return card;
}
