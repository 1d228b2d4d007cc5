// KSV2_MCP_LVLD_763_FSUIPC's MCP display: the Level-D add-on's modes and speed window from
// its cockpit record, the attitude fields from FSUIPC.
#pragma once

#include "panel_record.h"

// Empties record, reads the add-on's record and writes at most one reply, the first item
// that changed: the vertical mode (text field 1 or the ALT lamp), the ALT lamp going off,
// the lateral mode (text field 0 or the HDG lamp), the HDG lamp going off, the speed
// window opening or closing, the speed, then the pitch in vertical modes 0 and 1 and the
// bank in lateral modes 0 to 2. The heading and altitude windows are not shown.
void BuildLvldMcpDisplay(PanelRecord& record);
