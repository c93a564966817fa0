#pragma once
// The year export: every record of the archive open in the deadline editor in a grid, in file
// order, exported to a spreadsheet file.
#include "common/GridWindow.h"

class TfrmExpTermario : public GridWindow {
    Q_OBJECT
public:
    explicit TfrmExpTermario(QWidget *owner = nullptr);

protected:
    void fillGrid() override;
};

extern TfrmExpTermario *frmExpTermario;
