#include "validators/CodFisc.h"

#include "common/WindowKit.h"

TfrmCodFisc *frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Controllo codice fiscale"), QSize(460, 260));
}
