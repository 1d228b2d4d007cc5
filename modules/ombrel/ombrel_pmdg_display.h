// KSV2_MCP_PMDG_744_FSUIPC's MCP display: the autopilot windows of the PMDG aircraft from
// the add-on's own FSUIPC offsets, then the live pitch and bank fields. No annunciator,
// lamp or autopilot mark is shown, and the windows' suppression flags are not consulted.
#pragma once

#include "panel_record.h"

// Empties record, then writes at most one reply: the speed, heading and altitude windows
// (compared with McpCaches, which every start-up resets and the knobs' "SEL-" invalidates),
// the pitch, then the bank. The add-on keeps its windows in one of two layouts, chosen by
// the word at 0x62AF; when that word cannot be read the windows wait for the next poll.
void BuildPmdgMcpDisplay(PanelRecord& record);
