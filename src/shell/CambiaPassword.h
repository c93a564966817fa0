#pragma once
// The change-password window: takes the login window's place and gives it back when it closes.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *imgTitolo;
    QLabel *imgChiave;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo05;
    QLabel *lblRigo06;
    QLabel *lblRigo07;
    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QLabel *lblMemory;  // hidden: the value being worked on by the change

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // The change and key-release handler of all three edit boxes.
    void txtChange();
    void cmdOKClick();
    void cmdEsciClick();

private:
    void FormShow();
    void FormClose();
    void buildPictures();
    void buildTexts();
    QLineEdit *buildEntry(const QString &name, QLabel *caption, const QString &frameName);
    void buildButtons();
    bool allFilled() const;
    QLineEdit *nextOnReturn(QObject *edit) const;
    void changePassword();
    void refuseNewPassword(const QString &notice);
};

extern TfrmCambiaPassword *frmCambiaPassword;
