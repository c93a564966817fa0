/*
 * A modal window for a fiscal code, whose edit has a typing limit of 16 and is trimmed and
 * upper-cased after each key release. On Controlla, a text of any length but 16 gets a warning and
 * the window stays open; otherwise CheckCF's verdict is shown and the window closes.
 */
#include "validators/CodFisc.h"

#include "common/Text.h"
#include "validators/Checks.h"

#include <QLineEdit>

TfrmCodFisc *frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : ValidatorWindow(owner, QStringLiteral(" Controllo codice fiscale"),
                      QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                      QStringLiteral(":/images/validators_codfisc.svg"),
                      {QStringLiteral("txtCodFisc"), 16, false, true}),
      txtCodFisc(entry())
{
}

void TfrmCodFisc::btnControllaClick()
{
    // Upper-cased but not trimmed: blanks the opener passed in count towards the length.
    const QString code = Text::UpperAZ(txtCodFisc->text());
    // The length is tested before CheckCF so that a wrong length gets its own warning and leaves
    // the window open for a correction.
    if (code.size() != 16) {
        keepOpenWith(QStringLiteral(
            "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    if (CheckCF(code))
        reportAndClose(true, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        reportAndClose(false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
