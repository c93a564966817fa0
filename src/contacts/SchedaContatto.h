#pragma once
// The contact card: what the contact editor puts on the record card, from its boxes as shown.
#include "common/RecordCard.h"
#include "contacts/Contatto.h"

#include <functional>

// The printed and previewed card, or the one written to a PDF file: they differ only in the
// label of the area row.
enum class ContactCardUse { Print, Pdf };

// `shown` gives the text of the editor box of a field as it stands on screen, saved or not; each
// text is trimmed here. The footer is taken now.
Scheda contactCard(const std::function<QString(ContattoField)> &shown, ContactCardUse use);
