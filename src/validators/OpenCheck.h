#pragma once
// Opening an identifier check from an editor's box: a fresh check window owned by the editor,
// its box prefilled with the editor's text trimmed, shown modally. Nothing comes back.
#include <QString>

class QWidget;

// A text made only of digits is a VAT number and opens the VAT-number check; anything else,
// the empty text included, opens the fiscal-code check.
void openFiscalCodeCheck(QWidget *owner, const QString &text);
void openVatNumberCheck(QWidget *owner, const QString &text);
void openCardNumberCheck(QWidget *owner, const QString &text);
void openIbanCheck(QWidget *owner, const QString &text);
