#pragma once
// Filling a list, a grid or an export from an archive can ask for more memory than the computer
// gives: a year of a million deadlines holds over 1.6 GB of records before a line is built. Such
// a fill ends with a notice, and the program goes on with the windows it has.
#include <QString>
#include <functional>

// What a fill makes, for the notice that says it could not: a list or grid on screen, or an export.
enum class FillKind { List, Export };

// Runs `fill`. When memory runs out inside it (an allocation fails, or a list or byte array
// cannot grow any further), runs `release` to drop what the fill left in its window, tells the
// user that the archive is too large to list (or export) on this computer and returns false. What
// the fill held in its own variables is freed before the notice is shown.
bool fillWithinMemory(const std::function<void()> &fill, const std::function<void()> &release = {},
                      FillKind kind = FillKind::List);
