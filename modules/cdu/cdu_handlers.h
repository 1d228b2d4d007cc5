// The CDU's radio and autopilot handlers: the messages "COM", "NAV", "ADF", "DME", "TRN" and
// "APL" tune the radios, toggle autopilot switches and choose what the display poll reports
// (DisplaySource), each through the module's SimRequest.
//
// Each handler takes the message tail: the record's characters after the three-letter group
// (writable, inside the caller's record); tail[0] is the record's fourth character. Each
// sets tail[0] to zero before it returns; none answers the panel. The names carry "Cdu"
// because the radio handlers every module family shares (radio_handlers.h) have the plain
// ones.
#pragma once

void HandleCduComCommand(char* tail);
void HandleCduNavCommand(char* tail);
void HandleCduAdfCommand(char* tail);
void HandleCduDmeCommand(char* tail);
void HandleCduTrnCommand(char* tail);
void HandleCduAplCommand(char* tail);
