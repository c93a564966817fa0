/*
 * Defines the global month-list window pointer, starting as null.
 */
#include "monitoring/ExpMensili.h"

TfrmExpMensili *frmExpMensili = nullptr;
