#pragma once
#include <QDialog>

class TfrmNonConfermati : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

extern TfrmNonConfermati *frmNonConfermati;
