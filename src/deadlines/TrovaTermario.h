#pragma once
// The advanced search in the archive open in the deadline editor: up to ten criteria, the
// records found shown as a list, a double click that loads one into the editor.
#include "common/SearchWindow.h"

class TfrmTrovaTermario : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaTermario(QWidget *owner = nullptr);
    static QString LastSearch;

    // The criteria, in the order they are counted and tested.
    QLineEdit *txtData, *txtOra, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica,
        *txtAnticipi, *txtBeneficiario, *txtDettagli, *txtNote;

protected:
    void search(const CriteriaMatch &match, QStringList &found) override;
    void loadLine(const QString &line) override;
};

extern TfrmTrovaTermario *frmTrovaTermario;
