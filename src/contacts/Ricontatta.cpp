#include "contacts/Ricontatta.h"

#include "common/WindowKit.h"

TfrmRicontatta *frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Riepilogo persone da ricontattare"), QSize(862, 560));
}
