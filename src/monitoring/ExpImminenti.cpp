/*
 * Defines the global imminent-list window pointer, starting as null.
 */
#include "monitoring/ExpImminenti.h"

TfrmExpImminenti *frmExpImminenti = nullptr;
