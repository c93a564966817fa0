#pragma once
// The imminent list: the deadlines of the current year that are imminent today.
#include "monitoring/PeriodList.h"

class TfrmExpImminenti : public PeriodListWindow {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr) : PeriodListWindow(Period::Imminent, owner) {}
};

extern TfrmExpImminenti *frmExpImminenti;
