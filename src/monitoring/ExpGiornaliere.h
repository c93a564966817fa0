#pragma once
// The day list: the deadlines of the day picked in the alert window's calendar.
#include "monitoring/PeriodList.h"

class TfrmExpGiornaliere : public PeriodListWindow {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr) : PeriodListWindow(Period::Day, owner) {}
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
