#pragma once
#include <QDialog>

class TfrmCarta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);
};

extern TfrmCarta *frmCarta;
