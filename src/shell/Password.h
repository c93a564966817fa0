#pragma once
// The login window: the application's main window and the only one shown at start.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *imgTitolo;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo03;
    QLabel *lblRigo04;
    QLabel *lblRigo05;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;  // hidden: the plain stored password while it is checked

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void txtPasswordChange();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

private:
    void FormShow();
    void buildPictures();
    void buildTexts();
    void buildEntry();
    void buildButtons();
    bool hasPassword() const;
};

extern TfrmPassword *frmPassword;
