#include "monitoring/RiepCosti.h"

#include "common/WindowKit.h"

TfrmRiepCosti *frmRiepCosti = nullptr;

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Riepilogo scadenze"));
}
