// KSV2_MCP_LVLD_763_FSUIPC's MCP, EFIS, user-control and NAV messages: the Ombrel groups'
// tables (ombrel_mcp_groups.h), with the Level-D add-on's SDK commands where the default
// module writes FSUIPC offsets or sends simulator controls.
//
// Where a control has a slot it is played first and the command is sent only for an empty
// slot; the value knobs ("SPD", "HDG", "ALT" digits), most select and hold buttons and the
// map knobs send their commands without looking at the key map. A handler that works from
// a field of the add-on's record reads the record first, in the same call. Each handler
// takes the message tail (the record's characters after the group, at most five,
// zero-terminated, writable), answers nothing and ends by setting tail[0] to zero. The MCP
// handlers are in ombrel_lvld_ap_handlers.cpp, the EFIS, user-control and NAV handlers in
// ombrel_lvld_efis_handlers.cpp.
#pragma once

#include "lvld.h"
#include "ombrel_mcp_groups.h"

void HandleLvldAplCommand(char* tail);
void HandleLvldObsCommand(char* tail);
void HandleLvldSpdCommand(char* tail);
void HandleLvldHdgCommand(char* tail);
void HandleLvldAltCommand(char* tail);
void HandleLvldVvsCommand(char* tail);

void HandleLvldCtlCommand(char* tail);
void HandleLvldMinCommand(char* tail);
void HandleLvldNdmCommand(char* tail);
void HandleLvldNdrCommand(char* tail);
void HandleLvldEfiCommand(char* tail);

// The Ombrel NAV handler (HandleOmbrelNavCommand), then after a frequency message the
// add-on's NAV command: 30 for NAV1 ('x' active, 's' standby), 31 for NAV2 ('X', 'S'),
// with 10000 + the four digits.
void HandleLvldNavCommand(char* tail);

// A fallback that sends the add-on's command Command with Value.
template <int Command, int Value> void SendCommandFallback(const McpMessage&) {
    SendLVLDCommand(Command, Value);
}
