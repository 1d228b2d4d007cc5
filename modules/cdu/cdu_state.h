// The CDU module's module-wide state: one panel per hub process, so one copy of each.
//
// Everything here has its load value when the module library is loaded (zero, false, none,
// unless its comment says otherwise). The start-up (cdu_init.cpp) sets the sleep time and
// the profile flag and loads both key maps, making the Radio map active; it keeps the mode
// flags, the panel window, DisplaySource, AdfNumber and the poll caches. FP_CMD's dispatch,
// the key matrix, the handlers and the display poll read and change it from the hub's
// dispatcher thread. The hub never runs the two threads' calls at the same time, so
// nothing is locked.
//
// The simulator link (SimMainWindow, SimLinkOpen, SimRequest) is in sim_state.h;
// DisplaySource, AdfNumber and vorBeeper ("VOR_Beeper") in radio_state.h.
#pragma once

#include "module_instance.h"
#include "desktop.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "module_ini.h"
#include "radio_state.h"
#include "sim_state.h"

#include <cstdint>

constexpr char kCduIniPath[] = ".\\CDU.ini";
constexpr char kCduMainSection[] = "CDU";
constexpr char kCduCaption[] = "Kestov/CDU";

// The CDU's display items beyond the radios (DisplaySource 1 to 9, radio_state.h).
constexpr std::int32_t kDisplayAutopilotLamps = 10;
constexpr std::int32_t kDisplayAttitudePage = 11;

// The autopilot lamps in the order the display poll reports them.
enum CduLamp : int {
    kLampMaster = 0,
    kLampAutothrottle,
    kLampFlightDirector,
    kLampHeading,
    kLampNav,
    kLampApproach,
    kLampAltitude,
    kLampWingLeveler,
    kLampSpeed,
    kLampBackCourse,
    kLampYawDamper,
};
constexpr int kCduLampCount = 11;

// The poll caches' load values: every first read differs from them.
constexpr std::uint16_t kCduBcdAtLoad = 0x9999;
constexpr std::uint8_t kTransponderModeAtLoad = 1;
constexpr std::uint32_t kLampAtLoad = 0xFFFFFFFFu;
constexpr std::int32_t kCduAttitudeAtLoad = 999;

// What the display poll last sent to the panel; index 0 is the first radio (COM1, NAV1,
// ADF1, DME1). Never reset by a start-up; the DME select resets its DME's texts
// (ResetCduDmeTexts).
struct CduPollCaches {
    RadioDisplayCaches radio; // COM, NAV, ADF, squawk and DME texts (empty at load)
    std::uint8_t transponderMode;
    std::uint32_t lamps[kCduLampCount]; // indexed by CduLamp
    std::int32_t pitch;                 // degrees
    std::int32_t bank;                  // degrees
    std::int32_t speed;                 // knots
    std::int32_t heading;               // degrees
    std::int64_t altitude;              // hundreds of feet
};

// ---- start-up ----
extern bool ModuleReady;       // ready: the last init_FP_CMD returned true
extern std::int32_t SleepTime; // init_FP_CMD's sleep time, the slot player's pause (ms)
extern ModuleIni CduIni;       // ".\CDU.ini" and the profile section last started with

// ---- key maps ----
extern char KeyMapPath[kKeyMapPathSize]; // both key maps' path in turn (CDU, then Radio)
extern KeyMapImage CduKeyMap;            // the CDU map as loaded
extern KeyMapImage RadioKeyMap;          // the Radio map as loaded
extern KeyMapImage ActiveKeyMap;         // a copy of one of them: the only one played
extern bool CduMode;                     // the mode switch chose the CDU map
extern bool RadioMode;                   // the mode switch chose the Radio map
extern DesktopWindow CduPanelWindow;     // the active map's panel window, or none

// ---- display poll ----
extern CduPollCaches CduCaches;

// Resets DME dme's (0 or 1; others ignored) display texts to identifier "*****", distance
// "00.0" and speed "000": texts the poll never builds for the identifier and distance, so
// it reports them again.
void ResetCduDmeTexts(int dme);

// Sets the module-wide state above and the radio state to their values at load (a test
// fixture's fresh module; no start-up does this). The simulator link is left alone.
void ResetCduState();

// Sets CduCaches to its values at load (part of ResetCduState).
void ResetCduPollCaches();
