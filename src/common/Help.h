#pragma once
// The one way a window shows its help topic. The shell, which owns the help window, sets the
// shower when it creates the windows, so no subsystem needs to include it.
#include <QString>
#include <functional>

class QWidget;

namespace Help {

// Shows the topic named `topic` (a help file's name without extension) in a modal help window
// owned by `owner`.
using Shower = std::function<void(QWidget *owner, const QString &topic)>;
void setShower(Shower shower);
void show(QWidget *owner, const QString &topic);

}  // namespace Help
