/*
 * Sets up the list of appointments still to confirm: a StateListWindow with its own title, icon
 * and last search, filled from StateList::DaConfermare.
 */
#include "deadlines/DaConfermare.h"

TfrmDaConfermare *frmDaConfermare = nullptr;
QString TfrmDaConfermare::LastSearch;

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : StateListWindow({QStringLiteral(" Riepilogo appuntamenti da confermare"),
                       QStringLiteral(":/images/lista_daconfermare.svg"),
                       QStringLiteral("Riepilogo appuntamenti da confermare"), &LastSearch},
                      StateList::DaConfermare, owner)
{
}
