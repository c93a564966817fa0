#pragma once
#include <QDialog>

class TfrmExpMensili : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr);
};

extern TfrmExpMensili *frmExpMensili;
