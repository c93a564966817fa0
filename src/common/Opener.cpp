#include "common/Opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

Opener::Handler g_handler;

QUrl urlOf(const QString &target)
{
    // Paths go as files; anything with a scheme (http:, mailto:) as it is.
    if (target.startsWith(u'/') || QFileInfo::exists(target))
        return QUrl::fromLocalFile(target);
    return QUrl(target, QUrl::TolerantMode);
}

}  // namespace

namespace Opener {

void open(const QString &target)
{
    if (g_handler) {
        g_handler(target);
        return;
    }
    QDesktopServices::openUrl(urlOf(target));  // the outcome is not reported
}

void setHandler(Handler handler) { g_handler = std::move(handler); }

}  // namespace Opener
