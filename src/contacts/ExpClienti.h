#pragma once
#include <QDialog>

class TfrmExpClienti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);
};

extern TfrmExpClienti *frmExpClienti;
