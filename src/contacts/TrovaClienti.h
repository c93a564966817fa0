#pragma once
#include <QDialog>

class TfrmTrovaClienti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);
};

extern TfrmTrovaClienti *frmTrovaClienti;
