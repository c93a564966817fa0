#include "contacts/TrovaClienti.h"

#include "common/WindowKit.h"

TfrmTrovaClienti *frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Trova contatti in archivio"), QSize(862, 560));
}
