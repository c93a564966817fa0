#include "validators/PartitaIVA.h"

#include "common/Text.h"
#include "validators/Checks.h"

#include <QLineEdit>

TfrmPartitaIva *frmPartitaIva = nullptr;

namespace {

const QString kParagraph = QStringLiteral("\r\n\r\n");

// The second paragraph of a valid number's message: the office of characters 8 to 10. A code
// without an office (000, 103-119, above 121) is said as such rather than left blank.
QString officeSentence(const QString &number)
{
    const QString officeCode = number.mid(7, 3);
    const QString office = UfficioIva(officeCode);
    if (office.isEmpty())
        return QStringLiteral("Il codice dell'Ufficio IVA che lo ha rilasciato (%1) non corrisponde "
                              "a nessun ufficio conosciuto.").arg(officeCode);
    return QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office + u'.';
}

}  // namespace

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : ValidatorWindow(owner, QStringLiteral(" Controllo partita IVA"),
                      QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                      QStringLiteral(":/images/validators_partitaiva.svg"),
                      {QStringLiteral("txtPartitaIva"), 11, true, false}),
      txtPartitaIva(entry())
{
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = Text::UpperAZ(txtPartitaIva->text());
    if (number.size() != 11) {
        keepOpenWith(QStringLiteral(
            "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        return;
    }
    // Eleven characters that are not all digits (passed in by the opener) fail CheckPIVA.
    if (CheckPIVA(number))
        reportAndClose(true, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.")
                                 + kParagraph + officeSentence(number));
    else
        reportAndClose(false, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!")
                                  + kParagraph
                                  + QStringLiteral("Non è quindi possibile fornire informazioni relative "
                                                   "all'Ufficio IVA che lo ha rilasciato."));
}
