#include "common/Look.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

// Qt polishes every new control at the next turn of the event loop, shown or not. Under a style
// sheet, polishing sets fonts and colours and lays out texts again, and the program creates all
// its windows at start-up to show one of them. A window polishes itself and all its controls
// when it is shown, so until then the early request is dropped.
class PolishWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PolishRequest && watched->isWidgetType())
            return !static_cast<QWidget *>(watched)->window()->isVisible();
        return false;
    }
};

}  // namespace

namespace Look {

void apply()
{
    QFile styleFile(QStringLiteral(":/style/termario.qss"));
    if (styleFile.open(QIODevice::ReadOnly | QIODevice::Text))
        qApp->setStyleSheet(QString::fromUtf8(styleFile.readAll()));
    qApp->installEventFilter(new PolishWhenShown(qApp));
}

}  // namespace Look
