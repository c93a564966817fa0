#pragma once
#include <QDialog>

class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);
};

extern TfrmGuida *frmGuida;
