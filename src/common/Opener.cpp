#include "common/Opener.h"

#include "common/DataFolder.h"
#include "common/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

Opener::Handler g_handler;

QString cannotOpenText(const QString &path)
{
    return QStringLiteral("Non è stato possibile aprire il file:\r\n") + QDir::toNativeSeparators(path)
           + QStringLiteral("\r\n\r\nControllare che nel computer sia installato un programma in grado di "
                            "aprire questo tipo di file.");
}

}  // namespace

namespace Opener {

void open(const QString &target)
{
    const QUrl url = urlFor(target);
    const bool opened = g_handler ? g_handler(target) : QDesktopServices::openUrl(url);
    if (!opened && url.isLocalFile())
        Messages::notice(cannotOpenText(url.toLocalFile()));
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
