#pragma once
#include <QDialog>

class TfrmRicontatta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);
};

extern TfrmRicontatta *frmRicontatta;
