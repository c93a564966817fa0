#include "deadlines/Termario.h"

#include "common/WindowKit.h"

TfrmTermario *frmTermario = nullptr;

TfrmTermario::TfrmTermario(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Archivio scadenze e appuntamenti"));
}
