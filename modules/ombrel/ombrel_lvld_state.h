// KSV2_MCP_LVLD_763_FSUIPC's own module-wide state: the add-on's cockpit record, what the
// Level-D MCP display last sent and the module's course.
//
// Load values are the initialisers in ombrel_lvld_state.cpp; ResetLvldMcpDisplay sets the
// start-up values again at every init_FP_CMD. Used on the hub's dispatcher thread; the
// start-up runs on the user-interface thread, never at the same time.
#pragma once

#include "lvld.h"

#include <cstdint>

// The add-on's cockpit state, filled by ReadLvldBlock at the start of every MCP display
// build and by each handler that reads a field. A handler may overwrite a field after a
// command; the next read replaces it.
extern LvldDataBlock OmbrelLvldData;

// What the Level-D MCP display last sent.
struct LvldMcpCaches {
    // Start-up values (ResetLvldMcpDisplay).
    std::int32_t pitchMode;       // vertical mode last shown, 0 to 8
    std::int32_t rollMode;        // lateral mode last shown, 0 to 8
    std::int32_t speedWindowOpen; // speedWindowOpen last looked at
    // mcpSpeed last sent; 0xFFFF, which no 16-bit signed speed equals, after a start-up.
    std::int32_t speed;
    // Load values, kept by start-ups.
    bool altitudeLamp; // "ALTON" shown
    bool headingLamp;  // "HDGON" shown
};
constexpr std::int32_t kLvldSpeedUnsent = 0xFFFF;

extern LvldMcpCaches LvldMcp;

// The course the knob sets, 0 to 359; 0 at load, changed only by the course knob.
extern std::int32_t LvldCourse;

// Fills OmbrelLvldData from the add-on (ReadLVLDData).
void ReadLvldBlock();

// Sets the Level-D display's start-up values (kOmbrelVariant.resetMcpDisplay): modes 0,
// speed window open, speed unsent. The lamps, the attitude caches and the course keep
// their values.
void ResetLvldMcpDisplay();

// Sets the state above to its values at load (a test fixture's fresh module; no start-up
// does this).
void ResetOmbrelLvldState();
