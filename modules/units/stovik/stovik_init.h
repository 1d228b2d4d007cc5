// The Stovik module's start-up and close (the work behind init_FP_CMD and close_FP_CMD).
#pragma once

constexpr char kStovikCaption[] = "Kestov/Stovik";

// init_FP_CMD: iniName (the profile's first key-map text) names both the INI file
// (".\" + iniName + ".ini") and the section holding LastSelection. Clears the ready flag,
// reads the knob settings, finds the simulator's main window and brings it forward, opens
// the FSUIPC link once per load (3.7 or later), places the panel window and opens "Panel
// Config". True when ready. Failures: no LastSelection (message), no simulator window or
// FSUIPC not running (silent), FSUIPC too old (message, link closed), the panel window not
// placed (the placement's messages).
bool StartStovikModule(const char* iniName);

// close_FP_CMD: destroys the "Panel Config" dialog, then ends the FSUIPC link.
void CloseStovikModule();
