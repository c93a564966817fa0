#include "deadlines/DaConfermare.h"

#include "common/WindowKit.h"

TfrmDaConfermare *frmDaConfermare = nullptr;

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Riepilogo appuntamenti da confermare"), QSize(862, 560));
}
