#pragma once
// What the deadline register's list windows share: the archive they read is the one open in
// the editor, their lines are RigaScadenza, and a double click loads the record behind a line
// into the editor.
#include "common/ListWindow.h"
#include "deadlines/StateLists.h"

// Reads the whole archive open in the editor and loads into the editor, in file order, every
// record whose line, trimmed, equals `line`, trimmed, so that the last of them remains; they are
// loaded once the archive is closed. A failure to read ends the walk without a message.
void reloadIntoEditor(const QString &line);

// A state list: the lines of the records that belong to one StateList.
class StateListWindow : public ListWindow {
    Q_OBJECT
protected:
    StateListWindow(const Kind &kind, StateList list, QWidget *owner);
    void fillList() override;
    void loadLine(const QString &line) override { reloadIntoEditor(line); }

private:
    StateList m_list;
};
