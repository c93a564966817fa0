#include "shell/Guida.h"

#include "common/WindowKit.h"

TfrmGuida *frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572));
}
