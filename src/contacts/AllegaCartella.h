#pragma once
// The attachments window: up to three files attached to the contact on screen in the contact
// editor, each a path chosen through the file dialog and a free description. The files are
// referred to by path only; "Applica e chiudi" hands the rows to the contact editor, whose save
// stores them.
#include "contacts/Clienti.h"

#include <QDialog>
#include <array>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);

    // Puts the attachments of the contact on screen into the rows, each value trimmed.
    void showAttachments(const Attachments &attachments);
    // The rows as they stand.
    Attachments attachments() const;

    QLabel *imgAllegati, *lblRigo01, *lblRigo02, *lblRigo03;
    // One row per attachment: the path (read-only, filled by the browse button or the opener),
    // the description, browse, open and clear.
    QLineEdit *txtFile01, *txtFile02, *txtFile03;
    QLineEdit *txtDesc01, *txtDesc02, *txtDesc03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03;
    QPushButton *btnApri01, *btnApri02, *btnApri03;
    QToolButton *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnAnnulla, *btnApplica;
    QLabel *lblMemory;       // hidden: the flag of the window that opened this one
    QFileDialog *dlgFile = nullptr;  // made on the first browse

public slots:
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    struct Row {
        QLineEdit *file;
        QLineEdit *description;
        QPushButton *browse;
        QPushButton *open;
        QToolButton *clear;
    };
    Row createRow(int number, int top);
    void browse(const Row &row);
    void openFile(const Row &row);
    QFileDialog *fileDialog();

    std::array<Row, 3> m_rows;
};

// The flag of the contact editor, the one window whose attachments this window fills.
inline constexpr const char *kAttachForContacts = "clienti";

extern TfrmAllegaCartella *frmAllegaCartella;
