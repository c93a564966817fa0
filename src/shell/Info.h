#pragma once
// The about window, with a link that starts an e-mail to the publisher.
#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *imgEmail;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

private slots:
    void lnkWebClick();
};

extern TfrmInfo *frmInfo;
