#pragma once
#include <QDialog>

class TfrmExpTermario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpTermario(QWidget *owner = nullptr);
};

extern TfrmExpTermario *frmExpTermario;
