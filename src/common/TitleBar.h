#pragma once
// What a window asks of the window manager for its title bar.
class QWidget;

namespace TitleBar {

// Asks for a title bar that shows the caption and offers neither minimise nor maximise. Qt's
// window flags already say so in the Motif hints, which most window managers follow; some, such
// as Openbox, take the buttons from the window's type alone, so the window is also typed as a
// tool bar, the type they give neither button. Only on X11, and only once the window has its
// window-system window; elsewhere it does nothing.
void askForNoButtons(QWidget *window);

}  // namespace TitleBar
