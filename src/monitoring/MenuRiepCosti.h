#pragma once
// The cost-summary query: the year, the optional contact and reason filters and the interval of
// the summary. It checks them, composes the interval dates and the archive's path, and opens
// the result, which reads them back from here.
#include "monitoring/CostQuery.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuRiepCosti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *owner = nullptr);

    QLineEdit *txtAnno;
    QLineEdit *txtCliente;
    QToolButton *impCliente;
    QLineEdit *txtTarga;
    QComboBox *txtGiornoInizio;
    QComboBox *txtMeseInizio;
    QLabel *lblAnnoInizio;
    QLabel *lblDataInizio;  // hidden: the composed start date
    QComboBox *txtGiornoFine;
    QComboBox *txtMeseFine;
    QLabel *lblAnnoFine;
    QLabel *lblDataFine;    // hidden: the composed end date
    QLabel *lblFile;        // hidden: the archive the result reads
    QLabel *lblAttendere;
    QPushButton *btnVisualizza;
    QPushButton *btnEsci;

    // What the result window reads.
    QString contactFilter() const;  // as typed
    QString reasonFilter() const;   // as typed
    QString startDate() const;      // "dd/mm/yyyy"
    QString endDate() const;
    QString archivePath() const;

public slots:
    void btnVisualizzaClick();
    void btnEsciClick();
    void impClienteClick();

protected:
    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose
    bool eventFilter(QObject *watched, QEvent *event) override;  // btnVisualizzaMouseDown

private:
    void createControls();
    QWidget *createFilters(QWidget *panel);
    QWidget *createInterval(QWidget *panel, const QString &caption, const QString &suffix, QComboBox *&day,
                            QComboBox *&month, QLabel *&year);
    void showYear();
    void runQuery();
    QWidget *boxOf(CostQuery::Box box) const;
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
