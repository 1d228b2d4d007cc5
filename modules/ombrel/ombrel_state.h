// The Ombrel module's module-wide state: one panel per hub process, so one copy of each.
//
// Everything here has its load value when the module library is loaded (zero, false, none,
// unless its comment says otherwise). The start-up (ombrel_init.cpp) fills the profile and
// key map and resets the display state (ResetOmbrelDisplayState); FP_CMD's dispatch, the
// display poll and the message handlers read and change it from the hub's dispatcher
// thread. The hub never runs the two threads' calls at the same time, so nothing is locked.
//
// The simulator link (SimMainWindow, SimLinkOpen, SimVersion, SimRequest) is in
// sim_state.h; DisplaySource, AdfNumber, vorBeeper and the radio caches in radio_state.h.
#pragma once

#include "module_instance.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "module_ini.h"
#include "radio_state.h"
#include "sim_state.h"

#include <cstdint>

constexpr char kOmbrelIniPath[] = ".\\Ombr.ini";
constexpr char kOmbrelMainSection[] = "Ombr";
constexpr char kOmbrelCaption[] = "Kestov/Ombrel";

// The Ombrel key map's panel windows, in file order.
enum OmbrelPanelBlock : int { kMcpBlock = 0, kEfisBlock = 1, kCtlBlock = 2 };
constexpr int kOmbrelBlockCount = 3;

// The MCP's three value windows and their knobs, indexing the per-window flags below.
enum McpWindow : int { kSpeedWindow = 0, kHeadingWindow = 1, kAltitudeWindow = 2 };
constexpr int kMcpWindowCount = 3;

// Window caches that differ from every value read: the next poll sends the window again.
constexpr std::uint16_t kSpeedUnsent = 0xFFFF;
constexpr std::uint16_t kHeadingUnsent = 0xFFFF;
constexpr std::int32_t kAltitudeUnsent = -1;
// The attitude fields' load value, and the value that makes them sent again after the
// autopilot goes off.
constexpr std::int32_t kAttitudeAtLoad = 999;
constexpr std::int32_t kAttitudeResend = -999;

// What the MCP display last sent to the panel.
struct McpDisplayCaches {
    std::uint16_t speed;   // speed window, knots
    std::uint16_t heading; // heading window, degrees
    std::int32_t altitude; // altitude window, feet
    bool locMark;          // "LOC " shown in text field 1
    bool apprMark;         // "APPR" shown in text field 1
    bool bcrsMark;         // "BCRS" shown in text field 1
    bool speedHold;        // hold lamps on
    bool headingHold;
    bool altitudeHold;
    bool autopilotMark; // "[AP]" shown in text field 0
    std::int32_t pitch; // text field 1's pitch, degrees (999 at load, never reset)
    std::int32_t bank;  // text field 0's bank, degrees (999 at load, never reset)
    bool clearField1;   // field 1 is cleared at the next poll (false at load, never reset)
};

// ---- start-up ----
extern bool ModuleReady;       // the last init_FP_CMD returned true
extern std::int32_t SleepTime; // init_FP_CMD's sleep time, for key-map playback
extern ModuleIni OmbrelIni;    // ".\Ombr.ini" and the profile section last started with

// ---- key map ----
extern char KeyMapPath[kKeyMapPathSize];                    // the key-map file last used
extern KeyMapImage OmbrelKeyMap;                            // the module's KeyMapImage
extern DesktopWindow PanelWindowHandles[kOmbrelBlockCount]; // MCP, EFIS, CTL windows

// ---- the MCP display and its knobs ----
extern McpDisplayCaches McpCaches;
// The next poll skips the MCP display once (set after the module wrote a value the panel
// already shows).
extern bool SkipNextPanelDisplay;
// While set, the knob's value messages are ignored. Never reset by a start-up.
extern bool KnobSelected[kMcpWindowCount];
// While set, the poll does not show the window's value. Cleared by every start-up.
extern bool WindowSuppressed[kMcpWindowCount];
// Set by every value message of the knob; read and cleared by displays that show the value
// the panel set again.
extern bool WindowResendMark[kMcpWindowCount];

// The start values of every start-up: the radio caches (ResetRadioCaches), the window
// caches unsent, the marks and lamps off, the suppression flags clear. The attitude fields,
// the one-shot clear, the select flags, the re-send marks and SkipNextPanelDisplay keep
// their values.
void ResetOmbrelDisplayState();

// Sets the module-wide state above and the radio state to their values at load (a test
// fixture's fresh module; no start-up does this). The simulator link and the aircraft
// add-on's state are left alone.
void ResetOmbrelState();
