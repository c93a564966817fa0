/*
 * Runs the credit-card check behind the shared validator window: a blank entry keeps the window
 * open with a warning, Vc classifies the number, and a valid type is named with TipoCarta before
 * the window reports its verdict and closes.
 */
#include "validators/Carta.h"

#include "common/Text.h"
#include "validators/Checks.h"

#include <QLineEdit>

TfrmCarta *frmCarta = nullptr;

// The base class is built before this member, so entry() already returns the edit box the base
// created.
TfrmCarta::TfrmCarta(QWidget *owner)
    : ValidatorWindow(owner, QStringLiteral(" Controllo carta di credito"),
                      QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                      QStringLiteral(":/images/validators_carta.svg"),
                      {QStringLiteral("txtNumero"), 30, true, true}),
      txtNumero(entry())
{
}

void TfrmCarta::btnControllaClick()
{
    const QString entered = Text::Trim(txtNumero->text());
    if (entered.isEmpty()) {
        keepOpenWith(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                    "premere il pulsante di controllo."));
        return;
    }
    // The check reads the untrimmed text: only its digits among the first 20 characters count.
    const int code = Vc(txtNumero->text());
    // Codes from Serie3 through Discover are taken as valid card types; any other code, Errato
    // included, takes the error path below.
    if (code >= CardType::Serie3 && code <= CardType::Discover) {
        // TipoCarta reads the first two characters of the trimmed entry, not of the filtered
        // digits.
        const QString type = TipoCarta(code, entered);
        if (type.isEmpty()) {
            accept();  // a valid number of a 3-series type without a name: nothing to say
            return;
        }
        reportAndClose(true, QStringLiteral("Il numero di carta di credito ") + entered
                                 + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ")
                                 + type + u'.');
        return;
    }
    reportAndClose(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                         "Non è quindi possibile fornire informazioni relative al "
                                         "tipo di carta di credito."));
}
