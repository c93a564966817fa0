#pragma once
// The one-line form of a deadline record that the list windows show, sort, print and compare.
#include "common/LineBytes.h"
#include "deadlines/Scadenza.h"

#include <QString>

// Reason (40), "  Data: " date (10), "  Ora: " time (5), "  Contatto: " contact (24),
// "  Tipo:  " type (24), "  € " and the amount: each value trimmed, then filled with blanks or
// cut to its width, so the amount always starts at character 144 (index 143).
QString RigaScadenza(const char *record);
inline QString RigaScadenza(const TScadenza &record) { return RigaScadenza(record.data()); }
// The same line as its Windows-1252 bytes, appended to `line`: what a double click compares.
void appendRigaScadenza(LineBytes &line, const char *record);
