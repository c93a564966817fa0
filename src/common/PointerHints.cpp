#include "common/PointerHints.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Writes its text into the status label when the pointer moves over the watched widget. A
// background writer ignores moves that reach it from a child control without a hint of its own
// (an edit box, a field label): those leave the label as it is.
class HintWriter : public QObject {
public:
    HintWriter(QWidget *watched, QLabel *status, QString text, bool background)
        : QObject(watched), m_watched(watched), m_status(status), m_text(std::move(text)),
          m_background(background)
    {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_status && appliesTo(event))
            m_status->setText(m_text);
        return false;
    }

private:
    // A control's hint is written as soon as the pointer enters it. The background is emptied
    // only by a real move over it: a window appearing under a resting pointer keeps its text.
    bool appliesTo(QEvent *event) const
    {
        if (event->type() == QEvent::Enter)
            return !m_background;
        if (event->type() != QEvent::MouseMove)
            return false;
        if (!m_background)
            return true;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        return m_watched->childAt(at) == nullptr;
    }

    QWidget *m_watched;
    QPointer<QLabel> m_status;
    QString m_text;
    bool m_background;
};

}  // namespace

namespace PointerHints {

void setHint(QWidget *control, QLabel *status, const QString &text)
{
    new HintWriter(control, status, text, false);
}

void clearOver(QWidget *background, QLabel *status)
{
    new HintWriter(background, status, QString(), true);
}

}  // namespace PointerHints
