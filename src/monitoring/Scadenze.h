#pragma once
#include <QWidget>

class TfrmScadenze : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScadenze(QWidget *owner = nullptr);
};

extern TfrmScadenze *frmScadenze;
