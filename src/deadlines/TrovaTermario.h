#pragma once
#include <QDialog>

class TfrmTrovaTermario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaTermario(QWidget *owner = nullptr);
};

extern TfrmTrovaTermario *frmTrovaTermario;
