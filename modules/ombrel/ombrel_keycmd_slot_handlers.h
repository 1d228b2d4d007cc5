// KSV2_MCP_KeyCmd's MCP and user-control handlers: the Ombrel messages of "APL", "CTL",
// "MIN", "BAR", "OBS", "SPD", "HDG", "ALT" and "VVS" as key-map slots only.
//
// Each handler reads its message through the group's table (ombrel_mcp_groups.h), as the
// FSUIPC modules do, and plays the same slot; where those modules fall back to an FSUIPC
// write or a simulator control, nothing happens when the slot is empty. A fast knob step
// still repeats the single-step slot when its own fast slot is empty, and "SEL+" / "SEL-" of
// the speed, heading and altitude knobs with their slot empty set and clear the knob's
// select flag (KnobSelected), which makes its value messages play nothing. The heading's
// "HLD" plays its slot only as the whole message. Nothing reads or writes the simulator.
// "NDM", "NDR" and "EFI" are slot-only in the FSUIPC modules too: their HandleNdmCommand,
// HandleNdrCommand and HandleEfiCommand serve.
//
// Each handler takes the message tail (the record's characters after the group, at most
// five, zero-terminated, writable), answers nothing and ends by setting tail[0] to zero.
#pragma once

void HandleKeyCmdAplCommand(char* tail);
void HandleKeyCmdCtlCommand(char* tail);
void HandleKeyCmdMinCommand(char* tail);
void HandleKeyCmdBarCommand(char* tail);
void HandleKeyCmdObsCommand(char* tail);
void HandleKeyCmdSpdCommand(char* tail);
void HandleKeyCmdHdgCommand(char* tail);
void HandleKeyCmdAltCommand(char* tail);
void HandleKeyCmdVvsCommand(char* tail);
