#pragma once
// Today and now; tests set them.
#include <QDateTime>

namespace Clock {

QDate today();
QDateTime now();
void set(const QDateTime &fixed);  // an invalid value returns to the system clock

}  // namespace Clock
