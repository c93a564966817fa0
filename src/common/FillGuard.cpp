#include "common/FillGuard.h"

#include "common/Messages.h"

#include <QDebug>
#include <new>
#include <stdexcept>

namespace {

// Writes what ran out to the program's log; the user is told in plainer words.
void logExhaustion(const std::exception &error)
{
    qWarning().noquote() << "Memoria insufficiente:" << error.what();
}

// The notice of a fill that ran out of memory.
QString archiveTooLargeText(FillKind kind)
{
    return QStringLiteral("Attenzione: l'archivio è troppo grande per essere %1 su questo computer.")
        .arg(kind == FillKind::Export ? QStringLiteral("esportato") : QStringLiteral("elencato"));
}

}  // namespace

bool fillWithinMemory(const std::function<void()> &fill, const std::function<void()> &release, FillKind kind)
{
    try {
        fill();
        return true;
    } catch (const std::bad_alloc &error) {
        logExhaustion(error);
    } catch (const std::length_error &error) {
        logExhaustion(error);
    }
    // The fill's own variables are gone with its stack; what it handed to its window goes now,
    // so that the notice, and whatever the user does next, has memory to work with.
    if (release)
        release();
    Messages::notice(archiveTooLargeText(kind));
    return false;
}
