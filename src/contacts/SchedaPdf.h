#pragma once
// The record card written to a PDF file.
#include "common/RecordCard.h"

// Writes `card` as a one-page PDF at `path`, titled "Scheda informativa" and signed by the
// publisher. The new file replaces an older one only once every byte of it is written. False
// when it cannot be written (a folder without write permission, a folder of that name, a full
// disk): an older file is then left as it was.
bool writeSchedaPdf(const QString &path, const Scheda &card);
