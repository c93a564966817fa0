#pragma once
// The record card: a title, 24 label/value rows and a bottom line, painted on one A4 page. Each
// register fills it with its own title and rows; the layout and the bottom line are shared.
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
