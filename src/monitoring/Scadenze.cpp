#include "monitoring/Scadenze.h"

#include "common/WindowKit.h"

TfrmScadenze *frmScadenze = nullptr;

TfrmScadenze::TfrmScadenze(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Visualizzazione termario"));
}
