// The CDU module's start-up and close, behind init_FP_CMD and close_FP_CMD.
#pragma once

#include <cstdint>

// The start-up: reads ".\CDU.ini" (LastSelection, "VOR_Beeper"), loads the CDU map (from
// cduKeyMap or the "CDU Func" dialog) and the Radio map (from radioKeyMap or the "Radio
// Func" dialog), makes the Radio map active, finds the simulator's main window and opens and
// checks the FSUIPC link once per load (not in a module without a simulator link). True
// when the module is ready (ModuleReady); false with a stop message for a missing
// profile or key map or an FSUIPC older than 3.7, and silently while the simulator is not
// running. fastRotate is not used.
bool StartCduModule(const char* cduKeyMap, const char* radioKeyMap, std::int32_t sleepTime,
                    bool fastRotate);

// Releases the FSUIPC link; nothing in a module without a simulator link.
void CloseCduModule();
