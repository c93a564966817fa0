#pragma once
// The month list: the deadlines of the month picked in the alert window's calendar.
#include "monitoring/PeriodList.h"

class TfrmExpMensili : public PeriodListWindow {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr) : PeriodListWindow(Period::Month, owner) {}
};

extern TfrmExpMensili *frmExpMensili;
