// The simulator's main window as the modules find it (the window classes are in
// sim_window_classes.h).
#pragma once

#include "desktop.h"
#include "sim_window_classes.h"

// The simulator's main window (a top-level window of class "FS98MAIN", any caption), or
// nullptr when the simulator is not running.
inline DesktopWindow FindSimMainWindow() {
    return DesktopFindWindow(kSimMainClass, nullptr);
}
