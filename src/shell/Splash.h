#pragma once
// The credits window, with a link to the publisher's web page.
#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *imgWeb;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void lnkWebClick();
};

extern TfrmSplash *frmSplash;
