#pragma once
#include <QWidget>

class TfrmMenuRiepCosti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *owner = nullptr);
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
