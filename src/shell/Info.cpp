#include "shell/Info.h"

#include "common/WindowKit.h"

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Informazioni su Termario Pro 3.0"), QSize(480, 320));
}
