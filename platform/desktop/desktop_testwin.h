// Windows build only: real windows for the desktop's own tests under Wine.
//
// Test programs may not include the system headers, so this small helper creates and
// destroys the windows that the tests then look for through desktop.h.
#pragma once

#include "desktop.h"

// Creates a window of a class registered here (className) with caption and a client area of
// clientWidth x clientHeight, its top-left corner at (x, y) (screen coordinates for a
// top-level window, the parent's client coordinates for a child). A top-level window stays
// hidden (searches find hidden windows too), which keeps Wine from waiting for a window
// manager when it is destroyed. nullptr on failure.
DesktopWindow TestWindowCreate(const char* className, const char* caption, DesktopWindow parent,
                               int x, int y, int clientWidth, int clientHeight);

// Destroys window (and its children).
void TestWindowDestroy(DesktopWindow window);

// Handles the messages waiting for the calling thread's windows.
void TestWindowPumpMessages();
