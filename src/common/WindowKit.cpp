#include "common/WindowKit.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

class FocusFrameWatcher : public QObject {
public:
    FocusFrameWatcher(QWidget *edit, QFrame *frame) : QObject(edit), m_frame(frame) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_frame->show();
        else if (event->type() == QEvent::FocusOut)
            m_frame->hide();
        return false;
    }

private:
    QFrame *m_frame;
};

class DigitsOnlyFilter : public QObject {
public:
    DigitsOnlyFilter(QObject *parent, QString extra) : QObject(parent), m_extra(std::move(extra)) {}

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
        const bool allowed = text.size() == 1
                             && ((text[0] >= u'0' && text[0] <= u'9') || m_extra.contains(text[0]));
        return !allowed;  // discard every other key
    }

private:
    QString m_extra;
};

QLabel *newPicture(QWidget *parent, const QString &objectName, const QString &caption,
                   const QString &resource, QSize size)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(objectName);
    picture->setAccessibleName(caption);
    picture->setPixmap(QIcon(resource).pixmap(size));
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
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void setupFixedWindow(QWidget *window, const QString &caption, QSize size)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(size);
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

void handOver(QWidget *target, QWidget *current)
{
    target->show();
    target->raise();
    target->activateWindow();
    current->hide();
}

QFrame *addFocusFrame(QWidget *edit, const QString &frameName, const QColor &colour)
{
    auto *frame = new QFrame(edit->parentWidget());
    frame->setObjectName(frameName);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setStyleSheet(QStringLiteral("background: transparent; border: 2px solid %1;")
                             .arg(colour.name()));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(edit->geometry().adjusted(-3, -3, 3, 3));
    frame->hide();
    frame->stackUnder(edit);
    edit->installEventFilter(new FocusFrameWatcher(edit, frame));
    return frame;
}

void allowDigitsOnly(QLineEdit *edit, const QString &extra)
{
    edit->installEventFilter(new DigitsOnlyFilter(edit, extra));
}

bool isReturnKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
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
    button->setIcon(QIcon(iconResource));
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
