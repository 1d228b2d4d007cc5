// KSV2_MCP_KeyCmd_FSUIPC's MCP display: the aircraft's own state instead of the autopilot's
// settings. The pitch and bank fields are always live (no autopilot mark), the altitude,
// heading and speed windows show what the aircraft flies, and no annunciator or lamp is
// shown. The windows' suppression flags are not consulted.
#pragma once

#include "panel_record.h"

#include <cstdint>

// What the display last sent to the windows: all 0 at load and kept by every start-up.
struct KeyCmdDisplayCaches {
    std::int64_t altitudeHundreds; // hundreds of feet
    std::int32_t heading;          // signed degrees: true heading less the variation
    std::int32_t speed;            // knots
};
extern KeyCmdDisplayCaches KeyCmdCaches;

// Empties record, then writes at most one reply: the pitch, the bank, then the altitude,
// heading and speed windows. A window is sent when its value changed or when its knob's
// re-send mark (WindowResendMark) is set, which the reply clears: after the user turned a
// knob, whose value the panel shows by itself, the aircraft's value goes out again. A step
// whose read fails is skipped.
void BuildKeyCmdMcpDisplay(PanelRecord& record);

// The heading window's degrees for the shown signed heading: 360 less the magnitude of a
// negative one, the value itself otherwise (0 stays 0; 360 is sent as it is).
std::int32_t KeyCmdWindowHeading(std::int32_t shown);
