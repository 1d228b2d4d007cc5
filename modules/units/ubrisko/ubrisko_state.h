// The small Brisko module's module-wide state: one panel per hub process, so one copy of
// each.
//
// Everything here has its load value when the module library is loaded (zero, false, none).
// The start-up (ubrisko_init.cpp) fills the profile, the key map and the windows; FP_CMD's
// dispatch reads them on the hub's dispatcher thread. The simulator's main window is
// SimMainWindow of sim_state.h.
//
// The key map names one panel window, and that window is also the one the module places on
// the screen: the key-map search and the placement (and with it the "Panel Config" dialog)
// share the single handle PanelWindowHandles[0].
#pragma once

#include "module_instance.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "keymap_player.h"
#include "module_ini.h"

#include <cstdint>

constexpr char kUBriskoIniPath[] = ".\\uBrsk.ini";
constexpr char kUBriskoMainSection[] = "uBrsk";
constexpr char kUBriskoCaption[] = "Kestov/u-Brisko";

// The key map's one panel window.
constexpr int kUBriskoBlockCount = 1;

// The first knob's slots: a slow turn to the right and a fast one.
constexpr int kKnobSlowSlot = 8;
constexpr int kKnobFastSlot = 9;

extern bool ModuleReady;       // the last init_FP_CMD returned true
extern std::int32_t SleepTime; // init_FP_CMD's sleep time, for key-map playback
extern ModuleIni UBriskoIni;   // ".\uBrsk.ini" and the profile section last started with

extern char KeyMapPath[kKeyMapPathSize]; // the key-map file last used; kept between starts
extern KeyMapImage UBriskoKeyMap;        // the small Brisko key map
// The key map's panel window, which is also the placed window.
extern DesktopWindow PanelWindowHandles[kUBriskoBlockCount];

// The key map as the slot player sees it.
extern const KeyMapPlayer UBriskoPlayer;

// Puts every variable back to its value at load (for tests, which link the module code
// into one program).
void ResetUBriskoState();
