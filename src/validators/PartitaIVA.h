#pragma once
#include "validators/ValidatorWindow.h"

// Checks the check digit of an 11-digit VAT number and names the office that issued it.
class TfrmPartitaIva : public ValidatorWindow {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);

    QLineEdit *const txtPartitaIva;

protected slots:
    void btnControllaClick() override;
};

extern TfrmPartitaIva *frmPartitaIva;
