#include "common/Opener.h"

#include "common/DataFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

Opener::Handler g_handler;

}  // namespace

namespace Opener {

void open(const QString &target)
{
    if (g_handler) {
        g_handler(target);
        return;
    }
    QDesktopServices::openUrl(urlFor(target));  // the outcome is not reported
}

QUrl urlFor(const QString &target)
{
    if (target.isEmpty())
        return {};  // nothing to open, not the data folder
    const QUrl address(target, QUrl::TolerantMode);
    if (!address.scheme().isEmpty() && !target.startsWith(u'/'))
        return address;
    // Whatever has no scheme is a file. Made absolute, it can never reach the desktop's opener
    // as an option ("--version"), and a relative name means the same file wherever the program
    // was started from.
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(DataFolder::path()).absoluteFilePath(target)));
}

void setHandler(Handler handler) { g_handler = std::move(handler); }

}  // namespace Opener
