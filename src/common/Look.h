#pragma once
// The program's look: one style sheet for every window. Its rules pick windows and controls by
// class or object name, so that no window's look spills over into the windows and message boxes
// it opens.

namespace Look {

// Gives every window the style sheet when it is first shown, and leaves its styling until then.
// Call it once, before the first window is created.
void apply();

}  // namespace Look
