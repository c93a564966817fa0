#include "validators/Iban.h"

#include "common/WindowKit.h"

TfrmIban *frmIban = nullptr;

TfrmIban::TfrmIban(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Controllo IBAN"), QSize(460, 260));
}
