#include "deadlines/MenuTermario.h"

#include "common/WindowKit.h"

TfrmMenuTermario *frmMenuTermario = nullptr;

TfrmMenuTermario::TfrmMenuTermario(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Inserimento scadenze e appuntamenti"));
}
