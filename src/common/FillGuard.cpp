#include "common/FillGuard.h"

#include "common/Messages.h"

#include <new>
#include <stdexcept>

bool fillWithinMemory(const std::function<void()> &fill, const std::function<void()> &release)
{
    try {
        fill();
        return true;
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    // The fill's own variables are gone with its stack; what it handed to its window goes now,
    // so that the notice, and whatever the user does next, has memory to work with.
    if (release)
        release();
    Messages::notice(archiveTooLargeText());
    return false;
}

QString archiveTooLargeText()
{
    return QStringLiteral("Attenzione: l'archivio è troppo grande per essere elencato su questo computer.");
}
