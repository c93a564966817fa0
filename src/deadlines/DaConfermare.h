/*
 * Declares the appointments-to-confirm list window and its static last-search text.
 */
#pragma once
#include "deadlines/DeadlineList.h"

class TfrmDaConfermare : public StateListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
    static QString LastSearch;
};

extern TfrmDaConfermare *frmDaConfermare;
