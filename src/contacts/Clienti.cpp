#include "contacts/Clienti.h"

#include "common/WindowKit.h"

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Anagrafica contatti"));
}
