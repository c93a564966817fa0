#include "monitoring/ExpMensili.h"

#include "common/WindowKit.h"

TfrmExpMensili *frmExpMensili = nullptr;

TfrmExpMensili::TfrmExpMensili(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Scadenze del mese"), QSize(862, 560));
}
