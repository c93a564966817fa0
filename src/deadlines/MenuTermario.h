#pragma once
#include <QWidget>

class TfrmMenuTermario : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuTermario(QWidget *owner = nullptr);
};

extern TfrmMenuTermario *frmMenuTermario;
