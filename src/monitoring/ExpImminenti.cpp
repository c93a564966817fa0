#include "monitoring/ExpImminenti.h"

#include "common/WindowKit.h"

TfrmExpImminenti *frmExpImminenti = nullptr;

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Scadenze imminenti"), QSize(862, 560));
}
