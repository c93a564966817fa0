#pragma once
#include <QWidget>

class TfrmRiepCosti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *owner = nullptr);
};

extern TfrmRiepCosti *frmRiepCosti;
