#pragma once
// The cost-summary result: the deadlines of the interval asked for in the query, filtered by
// contact and reason, as a list with find-next, the total of their amounts, and its print.
#include "common/ListWindow.h"

class QToolButton;

class TfrmRiepCosti : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *owner = nullptr);
    // Lasts the whole run: a result window never empties it.
    static QString LastSearch;

    QLabel *lblTipologia;
    QLabel *titTipologia;      // the contact filter, "- - -" for none
    QLabel *infIntervallo;
    QLabel *lblIntervallo;
    QLabel *infTotKmPercorsi;
    QLabel *lblTotCosti;
    QLabel *lblConta;          // hidden: the filters in use
    QPushButton *btnEsci;      // the list window's close button
    QToolButton *imgGuida;

    // What the print hands to the list summary.
    QString reportTitle() const;
    QStringList reportLines() const;

public slots:
    void btnStampaClick() override;
    void imgGuidaClick();

protected:
    void formShow() override;
    void fillList() override;
    void loadLine(const QString &) override {}  // the lines of a summary are not opened
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createSummaryLabels();
    void layOutControls();
};

extern TfrmRiepCosti *frmRiepCosti;
