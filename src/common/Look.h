#pragma once
// The program's look: one style sheet for every window, set once on the whole application. Its
// rules pick windows and controls by class or object name, so that no window's look spills over
// into the windows and message boxes it opens.

namespace Look {

// Sets the style sheet on the application, and leaves the styling of each window until it is
// first shown. Call it once, before the first window is created, so that no window is styled
// twice.
void apply();

}  // namespace Look
