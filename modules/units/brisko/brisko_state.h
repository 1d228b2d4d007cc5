// The Brisko module's state: one panel per hub process, so one copy, module-wide.
//
// Everything is zero (none, closed, not ready) at load. A start-up fills it again from the
// INI file on; the key-map path keeps its text from one start-up to the next, and the
// simulator link, once opened and accepted, stays open until close_FP_CMD. The view state
// of the virtual cockpit lives in view_control.h.
#pragma once

#include "module_instance.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "keymap_player.h"
#include "module_ini.h"
#include "sim_state.h" // SimMainWindow, SimLinkOpen, SimRequest

#include <cstdint>

constexpr char kBriskoIniPath[] = ".\\Brsko.ini";
constexpr char kBriskoMainSection[] = "Brsko";
constexpr char kBriskoCaption[] = "Kestov/Brisko";

// The key map's window blocks, in the order of the file.
enum BriskoBlock : int {
    kBriskoCduBlock = 0,
    kBriskoAuxBlock = 1,
    kBriskoNdBlock = 2,
    kBriskoMfdBlock = 3,
    kBriskoViewBlock = 4,
};
constexpr int kBriskoBlockCount = 5;

extern bool ModuleReady;                 // the last init_FP_CMD returned true
extern std::int32_t SleepTime;           // init_FP_CMD's sleep time: the slot player's pause
extern ModuleIni BriskoIni;              // ".\Brsko.ini" and the profile section last started with
extern char KeyMapPath[kKeyMapPathSize]; // the key-map file last used
extern KeyMapImage BriskoKeyMap;         // the module's KeyMapImage
extern DesktopWindow PanelWindowHandles[kBriskoBlockCount]; // CDU, AUX, ND, MFD, View

// The module's slot player over the key map, its windows, SimMainWindow and the sleep time.
extern const KeyMapPlayer kBriskoPlayer;

// Sets the module-wide state above, the simulator link and the view state to their values
// at load (a test fixture's fresh module; no start-up does this).
void ResetBriskoState();
