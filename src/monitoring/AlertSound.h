#pragma once
// The alert window's chime. The window asks for it through this interface, so that a test can
// stand in for the media player and see what was asked.
#include <QString>
#include <memory>

class AlertSound {
public:
    virtual ~AlertSound() = default;

    // Loads `file` anew, discarding the sound loaded before, and plays it once from its start.
    // A file that is missing or cannot be loaded plays nothing and says nothing.
    virtual void playFromStart(const QString &file) = 0;
    // Stops the sound; it stays loaded.
    virtual void stop() = 0;
    // True while a sound is loaded (or loading), from the first play on.
    virtual bool isLoaded() const = 0;
};

// The media player with an audio output, both created at the first play: a player takes tens of
// milliseconds to set up, which start-up, creating every window, cannot spare.
std::unique_ptr<AlertSound> makeMediaSound();
