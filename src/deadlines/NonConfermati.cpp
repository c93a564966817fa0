#include "deadlines/NonConfermati.h"

#include "common/WindowKit.h"

TfrmNonConfermati *frmNonConfermati = nullptr;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Riepilogo impegni scaduti e non assolti"), QSize(862, 560));
}
