#pragma once
#include "validators/ValidatorWindow.h"

// Checks a credit-card number with the Luhn rule and names its card type.
class TfrmCarta : public ValidatorWindow {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);

    QLineEdit *const txtNumero;

protected slots:
    void btnControllaClick() override;
};

extern TfrmCarta *frmCarta;
