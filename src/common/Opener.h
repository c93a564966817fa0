#pragma once
// Hands a web address, a mail link or a document to the desktop. Tests replace the handler.
#include <QString>
#include <functional>

namespace Opener {

using Handler = std::function<void(const QString &target)>;
// Target without quotes. Never runs a shell.
void open(const QString &target);
void setHandler(Handler handler);  // an empty handler returns to the desktop

}  // namespace Opener
