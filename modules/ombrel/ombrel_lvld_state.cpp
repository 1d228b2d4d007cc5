// KSV2_MCP_LVLD_763_FSUIPC's own state (ombrel_lvld_state.h), at its load values.
#include "ombrel_lvld_state.h"

LvldDataBlock OmbrelLvldData = {};
// The speed starts unsent, so once the modes and window have nothing new, the first display build
// sends the add-on's speed.
LvldMcpCaches LvldMcp = {0, 0, 1, kLvldSpeedUnsent, false, false};
std::int32_t LvldCourse = 0;

void ReadLvldBlock() {
    ReadLVLDData(&OmbrelLvldData);
}

// The lamps are kept, so a shown ALTON or HDGON still goes off once the add-on leaves hold.
void ResetLvldMcpDisplay() {
    LvldMcp.pitchMode = 0;
    LvldMcp.rollMode = 0;
    LvldMcp.speedWindowOpen = 1;
    LvldMcp.speed = kLvldSpeedUnsent;
}

void ResetOmbrelLvldState() {
    OmbrelLvldData = {};
    LvldMcp = {0, 0, 1, kLvldSpeedUnsent, false, false};
    LvldCourse = 0;
}
