#include "shell/CambiaPassword.h"

#include "common/WindowKit.h"

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Modifica Password"), QSize(520, 420));
}
