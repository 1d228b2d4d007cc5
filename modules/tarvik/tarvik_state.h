// The Tarvik module's module-wide state: one panel per hub process, so one copy of each.
//
// Everything here is zero (none, empty, clear) when the module library is loaded. The
// start-up (tarvik_init.cpp) fills most of it; FP_CMD's dispatch, the display poll and the
// message handlers read and change it from the hub's dispatcher thread. The hub never runs
// the two threads' calls at the same time, so nothing here is locked.
#pragma once

#include "desktop.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "module_ini.h"
#include "radio_state.h"
#include "sim_state.h"

#include <cstdint>

constexpr char kTarvikIniPath[] = ".\\Tarvk.ini";
constexpr char kTarvikMainSection[] = "Tarvk";
constexpr char kTarvikCaption[] = "Kestov/Tarvik";

// The Tarvik key map's panel windows, in file order.
enum TarvikPanelBlock : int { kApcBlock = 0, kApmBlock = 1, kUserBlock = 2 };
constexpr int kTarvikBlockCount = 3;

// The three pages with label lines, indexing PageLabelBuffer and PageLabelSent.
enum TarvikLabelPage : int { kApcPage = 0, kApmPage = 1, kUsrPage = 2 };
constexpr int kTarvikLabelPages = 3;
constexpr int kPageLabelBufferSize = 128; // up to 127 characters; the texts are 92

// PageMode's values.
enum TarvikPageMode : std::int32_t {
    kPageNone = 0,
    kPageRadio = 1,
    kPageApValues = 2,        // autopilot values, default panel
    kPageApValuesNoPanel = 3, // autopilot values, no default panel
    kPageApModes = 4,         // autopilot modes, default panel
    kPageApModesNoPanel = 5,  // autopilot modes, no default panel
    kPageUserKeys = 6,        // user page with its key map
    kPageUserView = 7,        // user page without key map: attitude and view
};

// ---- start-up ----
extern bool ModuleReady;       // the last init_FP_CMD returned true
extern std::int32_t SleepTime; // init_FP_CMD's sleep time, for key-map playback
extern bool fastRotate;        // init_FP_CMD's fast-rotate flag, kept and not used
extern ModuleIni TarvikIni;    // ".\Tarvk.ini" and the profile section last started with

// ---- key map ----
extern char KeyMapPath[kKeyMapPathSize];                    // the key-map file last used
extern KeyMapImage TarvikKeyMap;                            // the module's KeyMapImage
extern DesktopWindow PanelWindowHandles[kTarvikBlockCount]; // AP/C, AP/M, User windows

// The simulator link (SimMainWindow, SimLinkOpen, SimVersion, SimRequest) is in
// sim_state.h; DisplaySource, AdfNumber, vorBeeper and the radio caches in radio_state.h.

// ---- pages (not reset by a start-up) ----
extern std::int32_t PageMode; // the page the panel shows, 0 to 7 (TarvikPageMode)
extern char PageLabelBuffer[kTarvikLabelPages][kPageLabelBufferSize]; // APC, APM, USR
extern std::int32_t PageLabelPosition;        // where the label stream stands in its text
extern bool PageLabelSent[kTarvikLabelPages]; // each text streamed completely

// Sets the module-wide state above, the radio state and the display state
// (tarvik_display_state.h, tarvik_display.h) to their values at load (a test fixture's
// fresh module; no start-up does this). The simulator link and the aircraft add-on's state
// are left alone.
void ResetTarvikState();
