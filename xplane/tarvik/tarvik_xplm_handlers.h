// The Tarvik module's message handlers for X-Plane: the same tokens, key-map slots and
// key-map-first rule as the FS Tarvik module, with dataref writes as the built-in actions.
//
// Each handler takes the message tail (the record's characters after the group, at most
// five, zero-terminated, writable) and ends by setting tail[0] to zero; none answers. The
// handlers keep no display caches: the X-Plane page display reads the datarefs itself.
// Digits count by their low four bits, as in every Tarvik module.
#pragma once

#include "panel_record.h"

// ---- autopilot (tarvik_xplm_ap_handlers.cpp) ----
// "AT", "NAV", "APR", "BC", "FD", "MST" with a sign: slot, else the autopilot dataref;
// "CMD" and "ROT": slots only.
void HandleXplmApmCommand(char* tail);
// Value knobs: slot, else the value written as a float; "SEL" / "HOLD": slot, else the
// knob's autopilot_state bit.
void HandleXplmHdgCommand(char* tail);
void HandleXplmSpdCommand(char* tail);
void HandleXplmAltCommand(char* tail);
void HandleXplmVvsCommand(char* tail);
// Slots only.
void HandleXplmBarCommand(char* tail);

// ---- radios (tarvik_xplm_radio_handlers.cpp) ----
void HandleXplmComCommand(char* tail);
void HandleXplmNavCommand(char* tail);
void HandleXplmAdfCommand(char* tail);
void HandleXplmDmeCommand(char* tail);
void HandleXplmCrsCommand(char* tail);
void HandleXplmTrnCommand(char* tail);

// "USR" on PageMode 7: ignored (this module has no view control).
void IgnoreUsrMessage(char* tail, PanelRecord& record);

// A heading or course in whole degrees brought into 0..359 (panel digits reach 465).
int CompassDegrees(int degrees);
