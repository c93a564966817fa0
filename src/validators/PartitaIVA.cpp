#include "validators/PartitaIVA.h"

#include "common/WindowKit.h"

TfrmPartitaIva *frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Controllo partita IVA"), QSize(460, 260));
}
