/*
 * Sets up the list of unfulfilled commitments: a StateListWindow with its own title, icon and last
 * search, filled from StateList::Confermati.
 */
#include "deadlines/Confermati.h"

TfrmConfermati *frmConfermati = nullptr;
QString TfrmConfermati::LastSearch;

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : StateListWindow({QStringLiteral(" Riepilogo impegni non assolti"),
                       QStringLiteral(":/images/lista_confermati.svg"),
                       QStringLiteral("Riepilogo impegni non assolti"), &LastSearch},
                      StateList::Confermati, owner)
{
}
