#pragma once
// What the contact search and the re-contact list share: the file they read, the contacts the
// re-contact list shows, and the walk that hands back the contacts behind a chosen line.
#include "contacts/Contatto.h"

#include <QString>
#include <functional>

// The contact file in the data folder.
QString contactFilePath();

// True when the contact's re-contact flag, trimmed, is exactly "Sì".
bool isToRecontact(const char *record);

// Receives a contact and its record number (1 for the first record of the file).
using ContactHandBack = std::function<void(const TContatto &contact, qint64 number)>;

// Reads the whole contact file and hands back, in file order, every contact whose line ending
// with `lastField`, trimmed, equals `line`, trimmed: when several do, the last one's values are
// the ones that remain. Every record is compared, not only those the list shows. The contacts are
// handed back once the file is closed. A failure to read ends the walk without a message; the
// contacts found before it are still handed back.
void handBackContactsWithLine(const QString &line, ContattoField lastField, const ContactHandBack &handBack);
