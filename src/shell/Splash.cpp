#include "shell/Splash.h"

#include "common/WindowKit.h"

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Termario Pro 3.0 - Prodotto da Studio Aurora Software"), QSize(640, 420));
}
