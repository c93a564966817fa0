/*
 * Holds the return in a function-local static; returnFrom does nothing until setReturn has stored
 * one.
 */
#include "common/Home.h"

namespace {

Home::Return &currentReturn()
{
    static Home::Return back;
    return back;
}

}  // namespace

namespace Home {

void setReturn(Return back) { currentReturn() = std::move(back); }

void returnFrom(QWidget *current)
{
    if (currentReturn())
        currentReturn()(current);
}

}  // namespace Home
