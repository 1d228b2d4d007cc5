// The user's actions the unit programs' tests repeat, on a MapperSession of the core's
// harness: the program's dialogs declared from its resource script, a key-map file
// written and loaded, a simulator panel window made and found, a key and a click recorded
// in Key Input, the map read back and saved.
//
// Message boxes are answered from the fake's queue (default: OK / Yes).
#pragma once

#include "mapper_harness.h"
#include "mapper_units.h"

#include <functional>
#include <string>
#include <vector>

// For MapperSession: the core's templates (Key Input, About), then every dialog of the
// program's resource script as the script makes it (disabled buttons included).
std::function<void(const MapperUnit&)> ProgramTemplates(const MapperProgram& program);

// Writes bytes to path, then loads path through the open dialog.
void LoadBytes(MapperSession& session, const std::string& path,
               const std::vector<unsigned char>& bytes);

// A floating simulator panel window of caption with its client area at (x, y).
DesktopWindow CreatePanelWindow(const char* caption, int x, int y, int width, int height);

// Types caption into row block's caption edit and presses its "Find".
void FindPanelWindow(MapperSession& session, const MapperUnit& unit, int block,
                     const char* caption);

// In Key Input: a key press with the focus on the steps edit.
void RecordKey(const MapperUnit& unit, CUiDialog* keyInput, unsigned virtualKey, unsigned scanCode,
               bool extended);
// In Key Input: "Enable" (when not checked), "Set" and a left click at the screen point.
void RecordClick(const MapperUnit& unit, CUiDialog* keyInput, int x, int y);
// Clicks DONE or CANCEL of Key Input and waits until the dialog is gone.
void EndKeyInput(CUiDialog* keyInput, int controlId);

// A copy of the map, taken on the program's thread.
std::vector<unsigned char> MapImage(MapperSession& session);
// The main window's title.
std::string MainTitle(MapperSession& session);

// "OK (Save)" with the save dialog answered with path; true when the program ended.
bool SaveAs(MapperSession& session, const std::string& path);
