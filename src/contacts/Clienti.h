#pragma once
// The contact editor: the only writer of "Contatti.pro".
#include "contacts/Contatto.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class RecordEditor;
struct Scheda;
template <typename Record, typename Field>
class EntryFields;
enum class ContactCardUse;

// A file attached to a contact: its path and a free description.
struct Attachment {
    QString file;
    QString description;
};
using Attachments = std::array<Attachment, 3>;

class TfrmClienti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);
    ~TfrmClienti() override;

    // Puts a stored contact on screen as record `number`: the one way a contact reaches the
    // controls (navigation here, the contact search and the re-contact list). Every field
    // trimmed into its box or hidden label, the re-contact flag by its rule ("Sì" ticks, "No"
    // clears, anything else leaves the box), the number into lblPosizione; the focus stays.
    void loadRecord(const TContatto &record, qint64 number);

    // The attachments of the contact on screen, kept in hidden labels until the contact is
    // saved; the attachments window reads and writes them.
    Attachments attachments() const;
    void setAttachments(const Attachments &attachments);

    // Hidden labels: the attached files and their descriptions.
    QLabel *lblFile01, *lblFile02, *lblFile03;
    QLabel *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *lblPosizione;  // the record number on screen, empty for a new contact

    // Entry boxes, in the order of the record's fields and of the Return chain.
    QLineEdit *txtCliente, *txtDataNasc, *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtSesso, *txtRecapito, *txtIndirizzoRes;
    QComboBox *txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtEstremi, *txtTelCasa, *txtTelUff, *txtTelCel, *txtFax,
        *txtEmail, *txtCodFisc, *txtCarta, *txtScadeCarta, *txtPartitaIva, *txtIban, *txtDocumento,
        *txtOccupazione, *txtCivile, *txtTitoli, *txtProdotti, *txtZona, *txtQuestioni, *txtNote;
    QCheckBox *chkRicontatta;

    // Picture buttons of the right-hand column, top to bottom, the four arrows and the small
    // buttons beside the boxes: none of them takes the keyboard focus.
    QToolButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa,
        *cmdPDF, *cmdRicontatta, *cmdEsporta, *cmdGuida, *cmdEsci;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *btnCodFisc, *btnCarta, *btnPartitaIva, *btnIban, *btnEmail;

    // Layout surfaces and decorations.
    QFrame *panContainer;
    QFrame *panControlli;
    QGroupBox *shpFrecce;
    QFrame *shpInfo;
    QLabel *imgDecoro;
    QLabel *panInfo;  // status line

protected:
    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose

private slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdEsciClick();
    // The card of the contact on screen.
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    // Side actions: the windows the editor opens on its file or its contact.
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

private:
    void createHeader(QWidget *panel);
    void createButtonColumn(QWidget *panel);
    void createPersonalGroup(QWidget *panel);
    void createPhoneGroup(QWidget *panel);
    void createIdentifierGroup(QWidget *panel);
    void createProfileGroup(QWidget *panel);
    void createIssuesGroup(QWidget *panel);
    void createNavigation(QWidget *panel);
    void createStatusLine(QWidget *panel);
    void setUpEntryBoxes();
    void setUpRecordFlow();
    void setUpSideActions();
    void setUpPointerHints();

    void clearContact();
    void loadBytes(const char *record, qint64 number);
    void fillBytes(char *record) const;
    QString shownText(ContattoField field) const;  // the box of a typed field, as on screen
    Scheda card(ContactCardUse use) const;

    std::unique_ptr<EntryFields<TContatto, ContattoField>> m_fields;
    std::unique_ptr<RecordEditor> m_editor;
    QList<QGroupBox *> m_groups;
};

extern TfrmClienti *frmClienti;
