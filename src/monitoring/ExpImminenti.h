#pragma once
#include <QDialog>

class TfrmExpImminenti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr);
};

extern TfrmExpImminenti *frmExpImminenti;
