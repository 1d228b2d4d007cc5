// The Level-D module's autopilot messages: the Tarvik autopilot section's tokens and
// key-map slots, with the add-on's SDK commands where the FSUIPC module writes offsets.
//
// Key map first: a control plays its slot; only an empty slot sends its command. The
// value handlers set EditedApValue as the FSUIPC ones do but keep no values-page cache,
// except that a speed value goes into the speed cache at once. The barometer ("BAR") and
// the extra rotary knob ("APM" "ROT") stay with the simulator (tarvik_ap_handlers.h). Each
// handler takes the message tail, answers nothing and ends by setting tail[0] to zero.
#pragma once

void HandleLvldApmCommand(char* tail);
void HandleLvldHdgCommand(char* tail);
void HandleLvldSpdCommand(char* tail);
void HandleLvldAltCommand(char* tail);
void HandleLvldVvsCommand(char* tail);
