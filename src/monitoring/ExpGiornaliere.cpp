#include "monitoring/ExpGiornaliere.h"

#include "common/WindowKit.h"

TfrmExpGiornaliere *frmExpGiornaliere = nullptr;

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Scadenze del giorno"), QSize(862, 560));
}
