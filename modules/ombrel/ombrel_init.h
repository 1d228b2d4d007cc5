// The Ombrel module's start-up and close, behind init_FP_CMD and close_FP_CMD.
#pragma once

#include <cstdint>

// The start-up: reads ".\Ombr.ini" (LastSelection, "VOR_Beeper"), resets the display state,
// loads the key map (from keyMap1 or the open-file dialog), finds the simulator's main
// window and opens and checks the FSUIPC link once per load. True when the module is ready
// (ModuleReady); false with a stop message for a missing profile, key map or an
// FSUIPC older than 3.7, and silently while the simulator is not running; a module with an
// aircraft add-on connects to it once the link is open, before the closing 100 ms pause.
// keyMap2 and fastRotate are not used.
bool StartOmbrelModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                       bool fastRotate);

// Releases the FSUIPC link, then the aircraft's add-on where the module has one.
void CloseOmbrelModule();
