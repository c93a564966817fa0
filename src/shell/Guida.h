#pragma once
// The help window, and the one way every window shows its help topic in it.
#include <QDialog>

class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner = nullptr);

    QLabel *imgLogo;
    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    QLabel *imgPDF;
    LinkLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;  // FormShow

private slots:
    void lnkWebClick();
};

extern TfrmGuida *frmGuida;

// Shows a help topic: a fresh help window owned by `owner`, with the topic's title and text,
// shown modally and destroyed when it is closed.
void showHelp(QWidget *owner, const QString &title, const QString &text);
