#pragma once
#include <QDialog>

class TfrmPartitaIva : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);
};

extern TfrmPartitaIva *frmPartitaIva;
