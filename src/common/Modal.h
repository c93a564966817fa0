#pragma once
// Every secondary window is shown through here. Tests set a hook that acts on the window
// (fills it, clicks, closes it) instead of blocking in its loop.
#include <functional>

class QDialog;

namespace Modal {

using Hook = std::function<int(QDialog *window)>;
int show(QDialog *window);  // the window's exec(), or the hook
void setHook(Hook hook);   // an empty hook returns to exec()

}  // namespace Modal
