#pragma once
// The contact editor: the only writer of "Contatti.pro".
#include "contacts/Contatto.h"

#include <QWidget>
#include <array>

class QLabel;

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

    // Puts a stored contact on screen as record `number`: the one way a contact reaches the
    // controls (navigation here, the contact search and the re-contact list).
    void loadRecord(const TContatto &record, qint64 number);

    // The attachments of the contact on screen, kept in hidden labels until the contact is
    // saved; the attachments window reads and writes them.
    Attachments attachments() const;
    void setAttachments(const Attachments &attachments);

    // Hidden labels: the attached files and their descriptions.
    QLabel *lblFile01, *lblFile02, *lblFile03;
    QLabel *lblDesc01, *lblDesc02, *lblDesc03;
    QLabel *lblPosizione;  // the record number on screen, empty for a new contact
};

extern TfrmClienti *frmClienti;
