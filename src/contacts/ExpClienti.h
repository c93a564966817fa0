#pragma once
// The contact export: every contact of the contact file in a grid, in file order, exported to a
// spreadsheet file.
#include "common/GridWindow.h"

class TfrmExpClienti : public GridWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);

protected:
    void fillGrid() override;
};

extern TfrmExpClienti *frmExpClienti;
