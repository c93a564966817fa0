#pragma once
// The deadline card: what the deadline editor puts on the record card, from its boxes as shown.
#include "common/RecordCard.h"

// The deadline editor's controls as shown on screen, each text trimmed.
struct DeadlineCardFields {
    QString giorno, mese, anno, oreApp, minutiApp, avviso, beneficiario, dettagli, officina, costo,
        contatto, pagatore, codFisc, numTessera, carica, telCel, recapito, anticipi, complessivo,
        rateazione, note;
    bool daConfermare = false;
    bool effettuata = false;
};

// The deadline card, with its footer taken now.
Scheda deadlineCard(const DeadlineCardFields &fields);
