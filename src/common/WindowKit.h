#pragma once
// Small pieces every window uses: window frames, hand-over, focus frames, key filters, pick-only
// drop-downs, labels, pictures and picture buttons.
#include <QSize>
#include <QString>
#include <QStringList>

class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;
class QToolButton;
class QWidget;

namespace WindowKit {

// A main window: standard title-bar buttons, opens maximised.
void setupMainWindow(QWidget *window, const QString &caption);
// A secondary window: fixed size, centred on the screen, a title bar that asks for no buttons. It
// keeps the window type Qt gives a dialog, so every desktop gives it its title bar, the focus and
// its place in the taskbar; the buttons are asked away through Qt's window flags (the Motif hints),
// which window managers may follow. It closes only through its own buttons: Escape does nothing.
void setupFixedWindow(QWidget *window, const QString &caption, QSize size);
void centreOnScreen(QWidget *window);
void centreOnOwner(QWidget *window, QWidget *owner);

// The panel of a main window that holds all its controls at a fixed size: centred in the
// maximised window, scrolled on a smaller screen. It is made inside the scroll area before any
// control, so that the controls are made where they stay: moving a filled panel would restyle
// each of them.
QFrame *makeCentredPanel(QWidget *window, QSize size);

// Moving on between main windows: show the target, then hide the current one.
void handOver(QWidget *target, QWidget *current);

// A frame around `edit`, a little larger and behind it, visible exactly while the edit has the
// focus; its colours come from the style file (FocusFrame.h).
QFrame *addFocusFrame(QWidget *edit, const QString &frameName);

// A digits-only box: its keys are only Return, Backspace, Delete, Left, Right and the digits
// (and the characters of `extra`); every other key is discarded. Text that the user pastes,
// middle-click pastes or drops in holds to the same characters, or is refused whole.
void allowDigitsOnly(QLineEdit *edit, const QString &extra = {});

// A drop-down edit: items to pick from, and a box that takes any typed text as typed (it is
// never completed to an item). It starts with no item picked and no text. Assistive tools read
// its label as its name (DropDownAccessible.h).
QComboBox *makeDropDownEdit(QWidget *parent, const QString &objectName, const QStringList &items,
                            const QRect &geometry);

// A drop-down whose value can only be picked from its list: no text can be typed, pasted or
// dropped into it. Alt+Down and F4 open the list, Up, Down, Home and End pick from it, Return is
// left to the window (it moves the focus along) and every other key is discarded. A text that is
// not one of its items, letter case included, is cleared when the box is left.
QComboBox *makePickOnlyCombo(QWidget *parent, const QString &objectName, const QStringList &items,
                             const QRect &geometry);

// True for a key press of Return or of the keypad's Enter.
bool isReturnKey(const QEvent *event);
// True for a focus loss that leaves the box: not the one that opening a drop-down list or
// switching to another window causes.
bool isLeavingBox(const QEvent *event);

// Puts a text of the program's into an edit box showing its start: setText alone leaves the
// cursor at the end, which scrolls a long text to its tail.
void setTextFromStart(QLineEdit *edit, const QString &text);

// A label with a text, placed at `geometry`.
QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry);
// A label that is never shown: it only carries a window's state in its text.
QLabel *makeStateLabel(QWidget *parent, const QString &objectName, const QString &text = {});

// A picture: an SVG of the resources drawn at `size` when it is first painted, read by assistive
// tools as `caption`. This form has a fixed size, for a layout to place it.
QLabel *makePicture(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &resource, QSize size);
// The same picture placed at `geometry`.
QLabel *makePicture(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &resource, const QRect &geometry);

// A push button with a text, placed at `geometry`, with a hand pointer. Return presses it while
// it has the focus; it is never a dialog's default button, which Return in an edit box would press.
QPushButton *makeTextButton(QWidget *parent, const QString &objectName, const QString &text,
                            const QRect &geometry);

// A flat picture button that never takes the keyboard focus; `caption` is its accessible name.
// Its picture too is drawn when it is first painted.
QToolButton *makePictureButton(QWidget *parent, const QString &objectName, const QString &caption,
                               const QString &iconResource, QSize size);
// A picture button of a tool bar: its icon with the caption written under it.
QToolButton *makeCaptionedButton(QWidget *parent, const QString &objectName, const QString &caption,
                                 const QString &iconResource, QSize buttonSize);

}  // namespace WindowKit
