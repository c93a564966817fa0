#include "monitoring/MenuRiepCosti.h"

#include "common/WindowKit.h"

TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Riepilogo scadenze"));
}
