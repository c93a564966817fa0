#include "deadlines/TrovaTermario.h"

#include "common/WindowKit.h"

TfrmTrovaTermario *frmTrovaTermario = nullptr;

TfrmTrovaTermario::TfrmTrovaTermario(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Trova scadenze e appuntamenti in archivio"), QSize(862, 560));
}
