#include "deadlines/Confermati.h"

#include "common/WindowKit.h"

TfrmConfermati *frmConfermati = nullptr;

TfrmConfermati::TfrmConfermati(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Riepilogo impegni non assolti"), QSize(862, 560));
}
