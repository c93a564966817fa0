#pragma once
#include <QWidget>

class TfrmTermario : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTermario(QWidget *owner = nullptr);
};

extern TfrmTermario *frmTermario;
