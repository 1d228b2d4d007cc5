// The Ombrel module's display poll: what the panel shows follows the simulator.
//
// Every poll answers at most one message: the first item, in a fixed order, whose simulator
// value differs from what the module last sent (its cache). The MCP section comes first
// (unless the module itself just wrote a value, SkipNextPanelDisplay), then the radio that
// DisplaySource names, and, when nothing changed, the check that the simulator still runs.
#pragma once

#include "panel_record.h"

// Answers the poll into record (emptied by the caller): at most one reply of at most 8
// characters, or record left empty when nothing changed.
void AnswerDisplayPoll(PanelRecord& record);

// The default aircraft's MCP display from the autopilot's FSUIPC offsets: empties record,
// then writes at most one reply (speed, heading and altitude windows, the LOC, APPR and
// BCRS marks, the hold lamps, the autopilot mark and the pitch and bank fields).
void BuildMcpDisplay(PanelRecord& record);
