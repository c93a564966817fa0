#pragma once
// The period lists of the alert window, one family on the grid window: the deadlines of the day
// or of the month picked in the calendar, or those imminent today, in date and time order, with
// the number each has among the listed records in file order.
#include "common/GridWindow.h"
#include "monitoring/PeriodRules.h"

class PeriodListWindow : public GridWindow {
    Q_OBJECT
protected:
    PeriodListWindow(Period period, QWidget *owner);
    void fillGrid() override;

private:
    static Kind kindOf(Period period);  // what the table of differences gives each list

    Period m_period;
};
