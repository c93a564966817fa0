#pragma once
// What the main block sets for the whole process before the windows are created.
#include <thread>

class QApplication;

namespace StartUp {

// Reads the system's font configuration on a thread of its own, started before the application
// object, so that it is done while the application connects to the display instead of when the
// first window lays out its first text. Wait for it before any window is created: Qt reads the
// configuration itself when it is not there yet, and a second reading at the same time would be
// wasted. Without a thread to run on, Qt reads it when it needs it, as it always does.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;
    void wait();

private:
    std::thread m_thread;
};

// Qt's own dialogs speak Italian, the font families the windows name get their stand-ins, and a
// write past the process's file-size limit fails with an error that its handler reports instead
// of ending the program with the SIGXFSZ signal.
void prepare(QApplication &app);

}  // namespace StartUp
