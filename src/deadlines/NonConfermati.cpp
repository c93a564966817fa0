/*
 * Builds the window listing commitments whose date has come and that are not fulfilled: title,
 * picture, heading and the address of the class-wide LastSearch string go to StateListWindow with
 * StateList::NonConfermati.
 */
#include "deadlines/NonConfermati.h"

TfrmNonConfermati *frmNonConfermati = nullptr;
QString TfrmNonConfermati::LastSearch;

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : StateListWindow({QStringLiteral(" Riepilogo impegni scaduti e non assolti"),
                       QStringLiteral(":/images/lista_nonconfermati.svg"),
                       QStringLiteral("Riepilogo impegni scaduti e non assolti"), &LastSearch},
                      StateList::NonConfermati, owner)
{
}
