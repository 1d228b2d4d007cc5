// The simulator's windows as the modules find them.
//
// The simulator's main window has the class "FS98MAIN"; its 2D panels are either docked in
// it (child windows of class "FS98CHILD") or floating (top-level windows of class
// "FS98FLOAT"). Panels are told apart by their captions.
#pragma once

#include "desktop.h"

constexpr char kSimMainClass[] = "FS98MAIN";
constexpr char kSimDockedPanelClass[] = "FS98CHILD";
constexpr char kSimFloatingPanelClass[] = "FS98FLOAT";

// The simulator's main window (a top-level window of class "FS98MAIN", any caption), or
// nullptr when the simulator is not running.
inline DesktopWindow FindSimMainWindow() {
    return DesktopFindWindow(kSimMainClass, nullptr);
}
