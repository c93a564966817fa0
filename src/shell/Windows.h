#pragma once
// The window set: every window class has one global instance, created here in a fixed order.

// Creates the 28 windows; the first, the login window, is the main window. All start hidden.
void createWindows();
// Destroys them in reverse order and clears the global instances (tests recreate the set).
void destroyWindows();
