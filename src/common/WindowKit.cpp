#include "common/WindowKit.h"

#include "common/DropDownAccessible.h"
#include "common/FocusFrame.h"
#include "common/Picture.h"
#include "common/Text.h"
#include "common/TypingLimit.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

namespace {

// Maximises a main window as it is first shown. Asked for when the window is made, the state
// would make the window system's window at once, a round trip to the display for each main
// window the program creates at start-up.
class MaximiseWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *window = static_cast<QWidget *>(watched);
            window->removeEventFilter(this);
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
            deleteLater();
        }
        return false;
    }
};

// A secondary window closes only through its own buttons: Escape, with which a dialog closes
// itself, does nothing.
class OwnButtonsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    }
};

// Return or Enter on a button that has the focus presses it, as Space does. The button never
// becomes a dialog's default, so Return in an edit box of the dialog presses nothing.
class PressOnReturn : public QObject {
public:
    explicit PressOnReturn(QPushButton *button) : QObject(button), m_button(button)
    {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!WindowKit::isReturnKey(event))
            return false;
        m_button->click();
        return true;
    }

private:
    QPushButton *m_button;
};

// Makes a box editable with a line edit of its own, as setEditable(true) does, without building
// its drop-down list at once: the box builds the list when it first opens it. The box gives an
// edit that has no completer one of its own, which completes typed text to an item; none of the
// program's drop-down edits completes what is typed, so none is made for it. The edit comes with
// a stand-in, shared by every box and taken away again once the box holds the edit.
void giveEditWithoutCompleter(QComboBox *box)
{
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(qApp);
    auto *edit = new QLineEdit(box);
    edit->setCompleter(standIn);
    box->setLineEdit(edit);
    edit->setCompleter(nullptr);  // not the edit's own: it stays for the next box
}

// Shows a box's frame while the box has the focus. The frame is the box's sibling, stacked under
// it, so the window destroys it before the box; a box destroyed with the focus loses the focus
// afterwards, when its frame is gone already. The frame goes with its box, and a frame already
// gone is left alone.
class FocusFrameWatcher : public QObject {
public:
    FocusFrameWatcher(QWidget *edit, QFrame *frame) : QObject(edit), m_frame(frame) {}
    ~FocusFrameWatcher() override { delete m_frame; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_frame)
            return false;
        if (event->type() == QEvent::FocusIn)
            m_frame->show();
        else if (event->type() == QEvent::FocusOut)
            m_frame->hide();
        return false;
    }

private:
    QPointer<QFrame> m_frame;
};

class DigitsOnlyFilter : public QObject {
public:
    DigitsOnlyFilter(QObject *parent, QString allowed)
        : QObject(parent), m_allowed(std::move(allowed))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Backspace: case Qt::Key_Delete:
        case Qt::Key_Left: case Qt::Key_Right:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        return !(text.size() == 1 && m_allowed.contains(text[0]));  // discard every other key
    }

private:
    QString m_allowed;
};

// The keys of a pick-only drop-down; the box itself opens its list on Alt+Down and F4.
class PickOnlyFilter : public QObject {
public:
    explicit PickOnlyFilter(QComboBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (WindowKit::isLeavingBox(event)) {
            if (itemIndex() < 0)
                m_box->setEditText(QString());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        switch (key->key()) {
        case Qt::Key_Return: case Qt::Key_Enter:
            return false;
        case Qt::Key_F4:
            return key->modifiers() != Qt::NoModifier;
        case Qt::Key_Down:
            if (alt)
                return false;
            pick(key->key());
            return true;
        case Qt::Key_Up: case Qt::Key_Home: case Qt::Key_End:
            if (!alt)
                pick(key->key());
            return true;
        default:
            return true;  // no typing
        }
    }

private:
    // The item the box shows, -1 when its text is none of them.
    int itemIndex() const
    {
        return m_box->findText(Text::Trim(m_box->currentText()),
                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    }

    // Up and Down move to the neighbouring item, from a text that is no item to the first one;
    // Home and End go to the first and the last item.
    void pick(int key)
    {
        const int last = m_box->count() - 1;
        if (last < 0)
            return;
        const int current = itemIndex();
        int target = 0;
        if (key == Qt::Key_End)
            target = last;
        else if (key == Qt::Key_Down && current >= 0)
            target = std::min(current + 1, last);
        else if (key == Qt::Key_Up && current >= 0)
            target = std::max(current - 1, 0);
        m_box->setCurrentIndex(target);
    }

    QComboBox *m_box;
};

QLabel *newPicture(QWidget *parent, const QString &objectName, const QString &caption,
                   const QString &resource, QSize size)
{
    auto *picture = new PictureLabel(parent, resource, size);
    picture->setObjectName(objectName);
    picture->setAccessibleName(caption);
    return picture;
}

}  // namespace

namespace WindowKit {

void setupMainWindow(QWidget *window, const QString &caption)
{
    window->setWindowTitle(caption);
    // The whole work area also as the size to restore to: without a window manager (which is
    // what maximises) the window still fills the screen, and Qt never shrinks it to fit its
    // contents when it is shown again.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->installEventFilter(new MaximiseWhenShown(window));
}

void setupFixedWindow(QWidget *window, const QString &caption, QSize size)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(size);
    window->installEventFilter(new OwnButtonsOnly(window));
    centreOnScreen(window);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void centreOnOwner(QWidget *window, QWidget *owner)
{
    if (!owner) {
        centreOnScreen(window);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
}

QFrame *makeCentredPanel(QWidget *window, QSize size)
{
    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("panCanvas"));
    auto *scroller = new QScrollArea(window);
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on a picture button must leave the focus in the box being edited: Qt gives the
    // focus of a click to the nearest parent that takes it, which must not be the scroll area.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(canvas);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    auto *panel = new QFrame(canvas);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedSize(size);
    auto *centring = new QGridLayout(canvas);
    centring->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

void handOver(QWidget *target, QWidget *current)
{
    target->show();
    target->raise();
    target->activateWindow();
    current->hide();
}

QFrame *addFocusFrame(QWidget *edit, const QString &frameName)
{
    auto *frame = new FocusFrame(edit->parentWidget());
    frame->setObjectName(frameName);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(edit->geometry().adjusted(-3, -3, 3, 3));
    frame->hide();
    frame->stackUnder(edit);
    edit->installEventFilter(new FocusFrameWatcher(edit, frame));
    return frame;
}

void allowDigitsOnly(QLineEdit *edit, const QString &extra)
{
    const QString allowed = QStringLiteral("0123456789") + extra;
    edit->installEventFilter(new DigitsOnlyFilter(edit, allowed));
    limitCharacters(edit, allowed);  // what reaches the box other than by a key
}

QComboBox *makeDropDownEdit(QWidget *parent, const QString &objectName, const QStringList &items,
                            const QRect &geometry)
{
    nameDropDownsByTheirLabels();
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setGeometry(geometry);  // first: a box with no size of its own measures all its items
    // The items go in while the box is not editable yet: the first item it picks on its own then
    // costs nothing, where an edit would lay out its text twice.
    box->addItems(items);
    box->setCurrentIndex(-1);
    // The drop-down list waits until the box first opens it: the program creates every window at
    // start-up.
    giveEditWithoutCompleter(box);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QComboBox *makePickOnlyCombo(QWidget *parent, const QString &objectName, const QStringList &items,
                             const QRect &geometry)
{
    // Editable, so that it can show a text that is none of its items (a record written
    // elsewhere); read-only, so that nothing but the program writes that text.
    QComboBox *box = makeDropDownEdit(parent, objectName, items, geometry);
    box->lineEdit()->setReadOnly(true);
    // The box matches its text to an item on its own when its list opens. With no completer,
    // letter case counts there as it does when the box is left.
    box->installEventFilter(new PickOnlyFilter(box));
    return box;
}

bool isReturnKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isLeavingBox(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    // Opening a drop-down list takes the focus twice: for the list (a popup reason), then for
    // the view inside it (an ordinary reason, while the popup is open). It comes back when the
    // list closes.
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
           && !QApplication::activePopupWidget();
}

void setTextFromStart(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    return label;
}

QLabel *makeStateLabel(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->hide();
    return label;
}

QLabel *makePicture(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &resource, QSize size)
{
    QLabel *picture = newPicture(parent, objectName, caption, resource, size);
    picture->setFixedSize(size);
    return picture;
}

QLabel *makePicture(QWidget *parent, const QString &objectName, const QString &caption,
                    const QString &resource, const QRect &geometry)
{
    QLabel *picture = newPicture(parent, objectName, caption, resource, geometry.size());
    picture->setGeometry(geometry);
    return picture;
}

QPushButton *makeTextButton(QWidget *parent, const QString &objectName, const QString &text,
                            const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    new PressOnReturn(button);
    return button;
}

QToolButton *makePictureButton(QWidget *parent, const QString &objectName, const QString &caption,
                               const QString &iconResource, QSize size)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(caption);
    button->setToolTip(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(Picture::icon(iconResource));
    button->setIconSize(size);
    button->setFixedSize(size + QSize(4, 4));
    return button;
}

QToolButton *makeCaptionedButton(QWidget *parent, const QString &objectName, const QString &caption,
                                 const QString &iconResource, QSize buttonSize)
{
    QToolButton *button = makePictureButton(parent, objectName, caption, iconResource, QSize(34, 34));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(buttonSize);
    return button;
}

}  // namespace WindowKit
