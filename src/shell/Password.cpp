#include "shell/Password.h"

#include "common/WindowKit.h"

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Termario Pro 3.0 - Accesso"), QSize(520, 420));
}
