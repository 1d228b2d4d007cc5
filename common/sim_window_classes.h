// The window classes of the simulator, as the modules and the key mappers find its windows.
//
// The simulator's main window has the class "FS98MAIN"; its 2D panels are either docked in
// it (child windows of class "FS98CHILD") or floating (top-level windows of class
// "FS98FLOAT"). Panels are told apart by their captions.
#pragma once

constexpr char kSimMainClass[] = "FS98MAIN";           // the simulator's main window
constexpr char kSimDockedPanelClass[] = "FS98CHILD";   // a panel docked in the main window
constexpr char kSimFloatingPanelClass[] = "FS98FLOAT"; // a floating (top-level) panel
