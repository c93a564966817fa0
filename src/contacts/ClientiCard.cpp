// The contact editor's card: previewed, printed or written to "Contatto.pdf", always from the
// boxes as they stand on screen, saved or not.
#include "contacts/Clienti.h"

#include "common/CardReport.h"
#include "common/DataFolder.h"
#include "common/Messages.h"
#include "common/Opener.h"
#include "contacts/SchedaContatto.h"
#include "contacts/SchedaPdf.h"

#include <QDir>

Scheda TfrmClienti::card(ContactCardUse use) const
{
    return contactCard([this](ContattoField field) { return shownText(field); }, use);
}

void TfrmClienti::cmdAnteprimaClick() { previewScheda(this, card(ContactCardUse::Print)); }

void TfrmClienti::cmdStampaClick() { printScheda(this, card(ContactCardUse::Print)); }

// One file for every contact: each export replaces the last one without asking. A file that
// cannot be written is reported, and then nothing is asked or opened.
void TfrmClienti::cmdPDFClick()
{
    const QString path = DataFolder::path() + QStringLiteral("Contatto.pdf");
    if (!writeSchedaPdf(path, card(ContactCardUse::Pdf))) {
        Messages::notice(QStringLiteral("Non è stato possibile creare il file della scheda in PDF:\r\n")
                         + QDir::toNativeSeparators(path)
                         + QStringLiteral("\r\n\r\nControllare che nella cartella del programma si possa "
                                          "scrivere e che il disco non sia pieno."));
        return;
    }
    if (Messages::question(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                          "Si vuole aprire il file?")))
        Opener::open(path);
}
