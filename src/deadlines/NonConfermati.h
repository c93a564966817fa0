/*
 * Window for expired, unfulfilled commitments, with one static string shared by all instances.
 */
#pragma once
#include "deadlines/DeadlineList.h"

class TfrmNonConfermati : public StateListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
    static QString LastSearch;
};

extern TfrmNonConfermati *frmNonConfermati;
