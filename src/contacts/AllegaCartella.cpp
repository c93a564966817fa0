#include "contacts/AllegaCartella.h"

#include "common/WindowKit.h"

TfrmAllegaCartella *frmAllegaCartella = nullptr;

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Allega file"), QSize(700, 360));
}
