/*
 * Defines the global day-list window pointer, starting as null.
 */
#include "monitoring/ExpGiornaliere.h"

TfrmExpGiornaliere *frmExpGiornaliere = nullptr;
