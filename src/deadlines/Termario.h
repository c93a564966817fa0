#pragma once
// The deadline/appointment editor of one yearly archive: the only writer of "<yyyy>.ter".
#include "common/EntryFields.h"
#include "common/RecordEditor.h"
#include "deadlines/Scadenza.h"

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct DeadlineCardFields;

class TfrmTermario : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTermario(QWidget *owner = nullptr);

    // Puts a stored record on screen as record `number`: the one way a record reaches the
    // controls (navigation here, double clicks in the list and search windows). The record
    // stays the caller's: a list window reads into its own buffer, and this window's buffer
    // keeps the last record this window read or wrote.
    void loadRecord(const TScadenza &record, qint64 number);
    // The archive of the year on screen, as the year prompt set it: the file the list, search
    // and export windows read.
    QString archivePath() const;

    // State kept in labels: the archive path (hidden), the year, the record number on screen
    // (empty for a new record), and the date and time composed by the last save (hidden).
    QLabel *lblFile;
    QLabel *lblAnno;
    QLabel *lblPosizione;
    QLabel *lblData;
    QLabel *lblOra;

    // Entry controls, in the order Return moves through them.
    QComboBox *txtGiorno;
    QComboBox *txtMese;
    QComboBox *txtOreApp;
    QComboBox *txtMinutiApp;
    QLineEdit *txtAvviso;
    QLineEdit *txtBeneficiario;
    QLineEdit *txtDettagli;
    QLineEdit *txtOfficina;
    QLineEdit *txtCosto;
    QLineEdit *txtContatto;
    QLineEdit *txtPagatore;
    QLineEdit *txtCodFisc;
    QLineEdit *txtNumTessera;
    QLineEdit *txtCarica;
    QLineEdit *txtTelCel;
    QLineEdit *txtRecapito;
    QLineEdit *txtAnticipi;
    QLineEdit *txtComplessivo;
    QLineEdit *txtRateazione;
    QCheckBox *chkDaConfermare;
    QLineEdit *txtNote;
    QCheckBox *chkEffettuata;

    // Picture buttons: none of them takes the keyboard focus.
    QToolButton *cmdNuovo, *cmdSalva, *cmdDuplica, *cmdTrova, *cmdStampa, *cmdImporta,
        *cmdEsporta, *cmdDaConfermare, *cmdDaEffettuare, *cmdEffettuate, *cmdGuida, *cmdEsci;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *impPag, *btnCodFisc;

    // Layout surfaces and decorations.
    QFrame *panContainer;
    QFrame *panControlli;
    QGroupBox *grpData;
    QGroupBox *grpOra;
    QGroupBox *shpFrecce;
    QFrame *shpInfo;
    QLabel *imgDecoro, *icoData, *icoOra;
    QLabel *panInfo;  // status line

protected:
    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose
    // The amount's normalisation on leaving its box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdStampaClick();
    void cmdImportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    // Side actions: the windows the editor opens on its archive or its record.
    void cmdTrovaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdEsportaClick();
    void btnCodFiscClick();
    void impPagClick();

private:
    void createHeader(QWidget *panel);
    void createToolbar(QWidget *panel);
    void createDateTimeColumn(QWidget *panel);
    void createNavigation(QWidget *panel);
    void createDeadlineGroup(QWidget *panel);
    void createContactGroup(QWidget *panel);
    void createAppointmentGroup(QWidget *panel);
    void createNotesGroup(QWidget *panel);
    void createStatusLine(QWidget *panel);
    void setUpEntryBoxes();
    void setUpSideActions();
    void setUpPointerHints();

    void subNuovoRecord();
    void resetDateAndTime();
    QList<QComboBox *> dropDowns() const;
    DeadlineCardFields cardFields() const;
    void normaliseAmount();
    void fillRecord(char *record) const;
    void showRecord(const char *record, qint64 number);

    std::unique_ptr<EntryFields<TScadenza, ScadenzaField>> m_fields;
    std::unique_ptr<RecordEditor> m_editor;  // holds the record buffer for the window's lifetime
};

extern TfrmTermario *frmTermario;
