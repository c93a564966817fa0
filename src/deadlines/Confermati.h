/*
 * Declares the unfulfilled-commitments list window and its static last-search text.
 */
#pragma once
#include "deadlines/DeadlineList.h"

class TfrmConfermati : public StateListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
    static QString LastSearch;
};

extern TfrmConfermati *frmConfermati;
