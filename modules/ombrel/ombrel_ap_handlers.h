// The Ombrel unit's MCP, EFIS and user-control messages as the FSUIPC modules handle them:
// "APL", "CTL", "MIN", "BAR", "NDM", "NDR", "EFI", "OBS", "SPD", "HDG", "ALT" and "VVS".
//
// Key map first: each message is read through its group's table (ombrel_mcp_groups.h) and
// plays its slot of the Ombrel key map; only an empty slot selects the built-in action, an
// FSUIPC write or a simulator control, where there is one. Each handler takes the message
// tail (the record's characters after the group, at most five, zero-terminated, writable),
// answers nothing and ends by setting tail[0] to zero. The MCP handlers' actions are in
// ombrel_ap_handlers.cpp, the EFIS and user-control handlers' ("CTL", "MIN", "BAR", "NDM",
// "NDR", "EFI") in ombrel_efis_handlers.cpp.
#pragma once

void HandleAplCommand(char* tail);
void HandleCtlCommand(char* tail);
void HandleMinCommand(char* tail);
void HandleBarCommand(char* tail);
void HandleNdmCommand(char* tail);
void HandleNdrCommand(char* tail);
void HandleEfiCommand(char* tail);
void HandleObsCommand(char* tail);
void HandleSpdCommand(char* tail);
void HandleHdgCommand(char* tail);
void HandleAltCommand(char* tail);
void HandleVvsCommand(char* tail);
