#pragma once
// Hands a web address, a mail link or a document to the desktop. Tests replace the handler.
#include <QString>
#include <QUrl>
#include <functional>

namespace Opener {

// True when the target was handed over to a program that opens it.
using Handler = std::function<bool(const QString &target)>;
// Target without quotes. Never runs a shell. A file that no program of the desktop can open is
// said in a notice that names it; the other targets fail without a word.
void open(const QString &target);
void setHandler(Handler handler);  // an empty handler returns to the desktop

// What the desktop receives: anything with a scheme (http:, mailto:) is taken as it is; any
// other target is a local path, relative ones from the data folder, and becomes an absolute
// file URL with every special character percent-encoded. An empty target gives an empty URL,
// which opens nothing.
QUrl urlFor(const QString &target);

}  // namespace Opener
