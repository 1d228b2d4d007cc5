// The CDU2 module's start-up (init_FP_CMD) and close (close_FP_CMD).
#pragma once

#include <cstdint>

// The start-up: reads LastSelection from ".\CDU2.ini", loads the key map (from keyMap1 or
// the open-file dialog), finds the simulator's main window and brings it to the front,
// finds the key map's panel window and places the panel window on the screen with the
// "Panel Config" dialog. True when the module is ready (ModuleReady); false with a
// stop message for a missing profile or key map, silently while the simulator is not
// running, and with the placement's own messages when the window cannot be placed.
// keyMap2 and fastRotate are not used.
bool StartCdu2Module(const char* keyMap1, const char* keyMap2, std::int32_t sleepTime,
                     bool fastRotate);

// Destroys the "Panel Config" dialog; nothing else.
void CloseCdu2Module();
