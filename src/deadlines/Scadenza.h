/*
 * Layout of one deadline record: 25 fixed-width text fields in a set order, addressed through the
 * ScadenzaField names by the FixedRecord template.
 */
#pragma once
// The deadline/appointment record of a yearly archive "<yyyy>.ter".
#include "common/FixedRecord.h"

// The enumerators follow the entries of kScadenzaLayout one for one, in the same order.
enum class ScadenzaField {
    Giorno, Mese, Anno, Data, OreApp, MinutiApp, Ora, Avviso, Pagatore, CodFisc, NumTessera,
    Carica, TelCel, Recapito, Anticipi, Complessivo, Rateazione, Beneficiario, Dettagli, Officina,
    Costo, Contatto, Note, DaConfermare, Effettuata
};

inline constexpr std::array<FieldSpec, 25> kScadenzaLayout = layOut<25>({{
    {"Giorno", 2}, {"Mese", 10}, {"Anno", 4}, {"Data", 10}, {"OreApp", 2}, {"MinutiApp", 2},
    {"Ora", 5}, {"Avviso", 3}, {"Pagatore", 50}, {"CodFisc", 16}, {"NumTessera", 50},
    {"Carica", 250}, {"TelCel", 30}, {"Recapito", 50}, {"Anticipi", 250}, {"Complessivo", 50},
    {"Rateazione", 50}, {"Beneficiario", 50}, {"Dettagli", 250}, {"Officina", 150},
    {"Costo", 15}, {"Contatto", 50}, {"Note", 250}, {"DaConfermare", 2}, {"Effettuata", 2},
}});

using TScadenza = FixedRecord<ScadenzaField, 25, kScadenzaLayout>;
// Keeps the byte size fixed. The 25 widths add up to 1603, and 1628 is 25 more, the equal of one
// extra byte per field.
static_assert(TScadenza::Size == 1628);
