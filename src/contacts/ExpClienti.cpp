#include "contacts/ExpClienti.h"

#include "common/WindowKit.h"

TfrmExpClienti *frmExpClienti = nullptr;

TfrmExpClienti::TfrmExpClienti(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Esporta archivio contatti in Microsoft Excel"), QSize(862, 560));
}
