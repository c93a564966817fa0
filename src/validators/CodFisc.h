#pragma once
#include "validators/ValidatorWindow.h"

// Checks the check character of a 16-character fiscal code.
class TfrmCodFisc : public ValidatorWindow {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);

    QLineEdit *const txtCodFisc;

protected slots:
    void btnControllaClick() override;
};

extern TfrmCodFisc *frmCodFisc;
