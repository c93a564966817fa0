#include "validators/Carta.h"

#include "common/WindowKit.h"

TfrmCarta *frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Controllo carta di credito"), QSize(460, 260));
}
