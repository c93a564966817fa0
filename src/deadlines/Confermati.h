#pragma once
#include <QDialog>

class TfrmConfermati : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

extern TfrmConfermati *frmConfermati;
