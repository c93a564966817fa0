#pragma once
#include <QDialog>

class TfrmCodFisc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);
};

extern TfrmCodFisc *frmCodFisc;
