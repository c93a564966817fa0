#pragma once
// The re-contact list: every contact flagged to be contacted again, one line each ending with
// its pending issues; a double click loads the contact into the contact editor.
#include "common/ListWindow.h"

class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);
    static QString LastSearch;

protected:
    void fillList() override;
    void loadLine(const QString &line) override;
};

extern TfrmRicontatta *frmRicontatta;
