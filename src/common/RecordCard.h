#pragma once
// The record card: a title, 24 label/value rows and a bottom line, painted on one A4 page.
#include <QString>
#include <array>

struct SchedaRow {
    QString label;
    QString value;
};

struct Scheda {
    QString title;
    std::array<SchedaRow, 24> rows;
    QString footer;  // "Stampa eseguita in data ... alle ore ..."
};

// The bottom line for a card filled now (date dd/MM/yyyy, time in the system's long format).
QString schedaFooterNow();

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
