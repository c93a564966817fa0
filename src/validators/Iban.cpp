/*
 * A modal window for an IBAN, whose edit has a typing limit of 27 and is normalised after each key
 * release. Controlla trims the text, warns and keeps the window open unless it has 27 characters,
 * then reports CheckIBAN's verdict and closes.
 */
#include "validators/Iban.h"

#include "common/Text.h"
#include "validators/Checks.h"

#include <QLineEdit>

TfrmIban *frmIban = nullptr;

TfrmIban::TfrmIban(QWidget *owner)
    : ValidatorWindow(owner, QStringLiteral(" Controllo IBAN"),
                      QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                      QStringLiteral(":/images/validators_iban.svg"),
                      {QStringLiteral("txtIban"), 27, false, true}),
      txtIban(entry())
{
}

void TfrmIban::btnControllaClick()
{
    // The length of an Italian IBAN; blanks inside the text count.
    const QString iban = Text::Trim(txtIban->text());
    // Inner blanks count towards this length but are dropped by CheckIBAN before the remainder is
    // taken.
    if (iban.size() != 27) {
        keepOpenWith(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (CheckIBAN(iban))
        reportAndClose(true, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        reportAndClose(false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
