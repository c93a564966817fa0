#include "common/Opener.h"

#include <QDesktopServices>
#include <QFileInfo>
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
    if (target.startsWith(u'/') || QFileInfo::exists(target))
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QUrl(target, QUrl::TolerantMode);
}

void setHandler(Handler handler) { g_handler = std::move(handler); }

}  // namespace Opener
