#pragma once
// The record card painted on one A4 portrait page, and its print and preview. Both editors use
// it with their own card; the contact editor also paints it onto a PDF writer.
#include "common/RecordCard.h"

class QPagedPaintDevice;
class QWidget;

// Sets the device to A4 portrait with 10 mm margins and paints the card on its one page; false
// when the device refused to paint.
bool paintScheda(QPagedPaintDevice *device, const Scheda &card);

// The print dialog (one copy by default); the card is printed when the dialog is accepted. A
// print to a file that cannot be written is reported and keeps the earlier file.
void printScheda(QWidget *owner, const Scheda &card);

// A modal print preview at 100 %, from which the card can be printed as by printScheda.
void previewScheda(QWidget *owner, const Scheda &card);
