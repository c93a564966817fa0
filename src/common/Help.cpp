/*
 * Holds the shower in a function-local static; show does nothing until setShower has stored one.
 */
#include "common/Help.h"

namespace {

Help::Shower &currentShower()
{
    static Help::Shower shower;
    return shower;
}

}  // namespace

namespace Help {

void setShower(Shower shower) { currentShower() = std::move(shower); }

void show(QWidget *owner, const QString &topic)
{
    if (currentShower())
        currentShower()(owner, topic);
}

}  // namespace Help
