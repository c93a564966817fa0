#pragma once
#include <QDialog>

class TfrmDaConfermare : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
};

extern TfrmDaConfermare *frmDaConfermare;
