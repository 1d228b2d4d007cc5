// The Tarvik unit's autopilot messages: "APM" (mode buttons and an extra rotary knob),
// "HDG", "SPD", "ALT", "VVS" (value knobs with select and hold buttons) and "BAR" (altimeter
// setting).
//
// Key map first: each control plays its slot of the Tarvik key map; only an empty slot
// selects the built-in action, an FSUIPC write or a simulator control. Each handler takes
// the message tail (the record's characters after the group, at most five, zero-terminated,
// writable), answers nothing and ends by setting tail[0] to zero.
#pragma once

void HandleApmCommand(char* tail);
void HandleHdgCommand(char* tail);
void HandleSpdCommand(char* tail);
void HandleAltCommand(char* tail);
void HandleVvsCommand(char* tail);
void HandleBarCommand(char* tail);
