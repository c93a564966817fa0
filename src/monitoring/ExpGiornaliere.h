#pragma once
#include <QDialog>

class TfrmExpGiornaliere : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr);
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
