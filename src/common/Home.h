#pragma once
// The way back to the home menu from a main window. The shell, which owns the home menu, sets
// the return when it creates the windows, so no subsystem needs to include it.
#include <functional>

class QWidget;

namespace Home {

// Shows the home menu and hides `current`.
using Return = std::function<void(QWidget *current)>;
void setReturn(Return back);
void returnFrom(QWidget *current);

}  // namespace Home
