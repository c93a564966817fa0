#pragma once
// The archive-year prompt: the entry to the deadline register. It points the deadline editor
// at the archive of the chosen year and hands over to it; it never opens the archive itself.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuTermario : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuTermario(QWidget *owner = nullptr);

    QLabel *imgTitolo;
    QLabel *lblInfo;
    QLabel *intAnnoPreventivi;
    QLabel *titAnnoPreventivi;
    QLineEdit *txtAnnoPreventivi;
    QPushButton *btnApriPreventivi;
    QToolButton *imgGuida;
    QToolButton *imgEsci;
    // Where the close goes: "avvio" (home menu) from every show, "termario" once a year is open.
    QLabel *lblMemory;

protected:
    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose
    bool eventFilter(QObject *watched, QEvent *event) override;  // txtAnnoPreventiviKeyDown

private slots:
    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();
};

extern TfrmMenuTermario *frmMenuTermario;
