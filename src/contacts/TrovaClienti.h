#pragma once
// The contact search and contact picker: up to ten criteria, the contacts found shown as a list,
// and a double click that hands the contact behind a line to the window that opened the search,
// chosen by the flag that window wrote into lblMemory.
#include "common/SearchWindow.h"
#include "contacts/ContactList.h"

class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);
    static QString LastSearch;

    // The criteria, in the order they are counted and tested.
    QLineEdit *txtCliente, *txtComuneRes, *txtPartitaIva, *txtCodFisc, *txtDocumento,
        *txtOccupazione, *txtProdotti, *txtZona, *txtQuestioni, *txtNote;

protected:
    void search(const CriteriaMatch &match, QStringList &found) override;
    void loadLine(const QString &line) override;
};

// The flags of the windows that open the search, each naming where a chosen contact goes:
// the whole contact into the contact editor, six values into the deadline editor, the name into
// the cost-summary query.
inline constexpr const char *kPickForContacts = "clienti";
inline constexpr const char *kPickForDeadline = "termario";
inline constexpr const char *kPickForCostSummary = "riepilogo";

// Gives what a contact chosen in a search opened with `flag` does. Each window that opens the
// search gives its own routine when it is set up, so the search never names the windows it
// serves (two of them lie above it). The routine runs only while `receiver` lives; a flag with
// no routine, or whose receiver is gone, hands nothing back.
void setContactHandBack(const char *flag, QObject *receiver, ContactHandBack handBack);

// Opens a fresh search owned by `owner` with `flag` in its lblMemory, shows it modally and
// destroys it when it closes.
void openContactSearch(QWidget *owner, const QString &flag);

extern TfrmTrovaClienti *frmTrovaClienti;
