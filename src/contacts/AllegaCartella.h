#pragma once
#include <QDialog>

class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);
};

extern TfrmAllegaCartella *frmAllegaCartella;
