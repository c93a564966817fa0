#pragma once
// Filling a list, a grid or an export from an archive can ask for more memory than the computer
// gives: a year of a million deadlines holds over 1.6 GB of records before a line is built. Such
// a fill ends with a notice, and the program goes on with the windows it has.
#include <QString>
#include <functional>

// Runs `fill`. When memory runs out inside it (an allocation fails, or a list or byte array
// cannot grow any further), runs `release` to drop what the fill left in its window, tells the
// user that the archive is too large to list on this computer and returns false. What the fill
// held in its own variables is freed before the notice is shown.
bool fillWithinMemory(const std::function<void()> &fill, const std::function<void()> &release = {});

// The notice of a fill that ran out of memory.
QString archiveTooLargeText();
