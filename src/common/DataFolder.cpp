/*
 * Keeps an override folder that, once set, replaces the executable's folder; either comes back
 * ending in a slash.
 */
#include "common/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_override;

QString withSeparator(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}
}  // namespace

namespace DataFolder {

QString path()
{
    if (!g_override.isEmpty())
        return g_override;
    return withSeparator(QCoreApplication::applicationDirPath());
}

void set(const QString &folder)
{
    // Cleaned first, so a slash is added exactly once.
    g_override = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

}  // namespace DataFolder
