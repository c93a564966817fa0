#pragma once
#include <QDialog>

class TfrmIban : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);
};

extern TfrmIban *frmIban;
