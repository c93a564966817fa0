/*
 * Each box gets a filter object owned by the box. The filter takes the Return key and gives the
 * focus to the next box in the list.
 */
#include "common/ReturnChain.h"

#include "common/WindowKit.h"

#include <QEvent>
#include <QWidget>

namespace {

class ReturnMover : public QObject {
public:
    ReturnMover(QWidget *box, QWidget *next) : QObject(box), m_next(next) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!WindowKit::isReturnKey(event))
            return false;
        m_next->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QWidget *m_next;
};

}  // namespace

void chainOnReturn(const QList<QWidget *> &boxes)
{
    // With one box, (0 + 1) % 1 is 0, so Return leaves the focus where it is. An empty list makes
    // no filter.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        new ReturnMover(boxes.at(i), boxes.at((i + 1) % boxes.size()));
}
