#pragma once
#include "validators/ValidatorWindow.h"

// Checks a 27-character Italian IBAN (remainder 1 modulo 97).
class TfrmIban : public ValidatorWindow {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);

    QLineEdit *const txtIban;

protected slots:
    void btnControllaClick() override;
};

extern TfrmIban *frmIban;
