#pragma once
// The advanced search in the archive open in the deadline editor: up to ten criteria, the
// records found shown as a list.
#include "deadlines/DeadlineList.h"

class QLineEdit;

class TfrmTrovaTermario : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaTermario(QWidget *owner = nullptr);
    static QString LastSearch;

    // The criteria panel, shown when the window opens.
    QFrame *panAvvio;
    QLineEdit *txtData, *txtOra, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica,
        *txtAnticipi, *txtBeneficiario, *txtDettagli, *txtNote;
    QLabel *lblRigo04, *lblRigo05, *lblRigo06, *imgRicerca;
    QPushButton *btnAnnulla, *btnCerca;
    QLabel *lblConta;      // hidden: the number of criteria in use during a search
    QLabel *lblAttendere;  // shown while a search runs
    // On the result panel.
    QLabel *lblTrovate;
    QLabel *lblMemory;  // hidden: the caller's flag, "Termario" when the editor opened it

public slots:
    void btnCercaClick();

protected:
    void formShow() override;
    void fillList() override {}  // the list is filled by a search, not by showing the window
    void loadLine(const QString &line) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;  // btnCercaMouseDown

private:
    void createCriteriaPanel();

    QList<QLineEdit *> m_criteria;  // in the order of kCriteria
};

extern TfrmTrovaTermario *frmTrovaTermario;
