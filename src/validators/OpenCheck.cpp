/*
 * Each opener passes openCheck a pointer to the member that holds its window's edit. openCheck
 * trims the text and has launchModal open that window type with the edit set to it. A fiscal-code
 * request made only of digits goes to the VAT-number check instead.
 */
#include "validators/OpenCheck.h"

#include "common/Launch.h"
#include "common/Text.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QLineEdit>

namespace {

template <typename Check>
void openCheck(QWidget *owner, QLineEdit *const Check::*box, const QString &text)
{
    const QString prefill = Text::Trim(text);
    launchModal<Check>(owner, [&](Check &check) { (check.*box)->setText(prefill); });
}

}  // namespace

void openFiscalCodeCheck(QWidget *owner, const QString &text)
{
    const QString code = Text::Trim(text);
    // The emptiness test comes first, so an empty text still opens the fiscal-code check.
    if (!code.isEmpty() && IsStrANumber(code))
        openVatNumberCheck(owner, code);
    else
        openCheck(owner, &TfrmCodFisc::txtCodFisc, code);
}

void openVatNumberCheck(QWidget *owner, const QString &text)
{
    openCheck(owner, &TfrmPartitaIva::txtPartitaIva, text);
}

void openCardNumberCheck(QWidget *owner, const QString &text) { openCheck(owner, &TfrmCarta::txtNumero, text); }

void openIbanCheck(QWidget *owner, const QString &text) { openCheck(owner, &TfrmIban::txtIban, text); }
