#pragma once
// The search window: a criteria panel over a list window. The user fills some of the criteria
// and presses "Cerca"; the records in which at least as many criteria occur as were filled in
// become the lines of the list, and the window turns to it for good. A window kind gives its
// criteria, the picture of its criteria panel, the text of its count and how it scans its file.
#include "common/ListWindow.h"

#include <QList>

class CriteriaMatch;

class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    struct Criterion {
        const char *box;    // object name of the edit box
        const char *label;  // its caption
        const char *frame;  // object name of its focus frame
    };

    // The criteria panel, shown when the window opens.
    QFrame *panAvvio;
    QLabel *imgRicerca, *lblRigo04, *lblRigo05, *lblRigo06;
    QPushButton *btnAnnulla, *btnCerca;
    QLabel *lblConta;      // hidden: the number of criteria in use in the last search
    QLabel *lblAttendere;  // shown from the press on "Cerca"
    QLabel *lblMemory;     // hidden: the flag of the window that opened the search
    // On the list panel.
    QLabel *lblTrovate;

    // The criterion boxes, in their order on screen, which is also their order in the match.
    const QList<QLineEdit *> &criteria() const { return m_criteria; }

public slots:
    void btnCercaClick();

protected:
    struct SearchKind {
        QList<Criterion> criteria;
        QString picture;    // resource of the criteria panel's picture
        QString countText;  // the count line, "%1" the number of lines
    };
    SearchWindow(const Kind &kind, const SearchKind &search, QWidget *owner);

    // Appends to `found` the line of every record `match` accepts; throws ArchiveError when the
    // file cannot be read, with what was found before the failure left in `found`.
    virtual void search(const CriteriaMatch &match, QStringList &found) = 0;

    void formShow() override;
    void fillList() override {}  // the list is filled by a search, not by showing the window
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;  // btnCercaMouseDown

private:
    void createCriteriaPanel(const SearchKind &search);

    QString m_countText;
    QList<QLineEdit *> m_criteria;
};
