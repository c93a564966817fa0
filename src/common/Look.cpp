#include "common/Look.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

QString readStyleFile()
{
    QFile styleFile(QStringLiteral(":/style/termario.qss"));
    if (!styleFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(styleFile.readAll());
}

bool underStyleSheet(const QWidget *window)
{
    for (const QWidget *widget = window; widget; widget = widget->parentWidget()) {
        if (!widget->styleSheet().isEmpty())
            return true;
    }
    return false;
}

// The program creates all its windows at start-up and shows one of them. Under a style sheet,
// every control matches the sheet's rules as it is made, and Qt polishes every new control at the
// next turn of the event loop, shown or not. So a window takes the sheet when it is first
// polished, which is when it is first shown (or first drawn off screen), and the early polish
// requests of windows not on screen are dropped: a window and its controls are styled once, when
// they are needed. A window opened by a styled window takes the sheet from its opener, as a
// sheet set on the whole application would reach it.
class StyleWhenShown : public QObject {
public:
    StyleWhenShown(QString sheet, QObject *parent) : QObject(parent), m_sheet(std::move(sheet)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::PolishRequest)
            return !widget->window()->isVisible();
        if (event->type() == QEvent::Polish && widget->isWindow() && !underStyleSheet(widget))
            widget->setStyleSheet(m_sheet);
        return false;
    }

private:
    const QString m_sheet;
};

}  // namespace

namespace Look {

void apply()
{
    qApp->installEventFilter(new StyleWhenShown(readStyleFile(), qApp));
}

}  // namespace Look
