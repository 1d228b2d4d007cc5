// The CDU2 module's module-wide state: one panel per hub process, so one copy of each.
//
// Everything here has its load value when the module library is loaded (zero, false, none).
// The start-up (cdu2_init.cpp) fills the profile, the key map, the simulator's main window
// and the panel window; FP_CMD's dispatch reads them on the hub's dispatcher thread. The
// hub never runs the two threads' calls at the same time, so nothing is locked.
//
// The key map has one panel window, and it is the same window that the start-up places on
// the screen: the key-map search and the placement both write PanelWindowHandles[0], so
// the "Panel Config" dialog always works on the window found or placed last.
#pragma once

#include "module_instance.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "keymap_player.h"
#include "module_ini.h"
#include "sim_state.h"

#include <cstdint>

constexpr char kCdu2IniPath[] = ".\\CDU2.ini";
constexpr char kCdu2MainSection[] = "CDU2";
constexpr char kCdu2Caption[] = "Kestov/CDU-II";

// ---- start-up ----
extern bool ModuleReady;       // ready: the last init_FP_CMD returned true
extern std::int32_t SleepTime; // init_FP_CMD's sleep time, the slot player's pause (ms)
extern ModuleIni Cdu2Ini;      // ".\CDU2.ini" and the profile section last started with

// ---- key map ----
extern char KeyMapPath[kKeyMapPathSize];    // the key-map file last used
extern KeyMapImage Cdu2KeyMap;              // 69 slots and the CDU panel window's block
extern DesktopWindow PanelWindowHandles[1]; // the key map's window, also the placed window

// The key map as the slot player sees it: Cdu2KeyMap, PanelWindowHandles, SimMainWindow
// and SleepTime.
extern const KeyMapPlayer Cdu2Player;

// Sets the module-wide state above to its values at load (a test fixture's fresh module;
// no start-up does this).
void ResetCdu2State();
