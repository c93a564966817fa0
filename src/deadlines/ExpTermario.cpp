#include "deadlines/ExpTermario.h"

#include "common/WindowKit.h"

TfrmExpTermario *frmExpTermario = nullptr;

TfrmExpTermario::TfrmExpTermario(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Esporta archivio scadenze e appuntamenti"), QSize(862, 560));
}
