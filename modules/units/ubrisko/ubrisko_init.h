// The small Brisko module's start-up (init_FP_CMD) and close (close_FP_CMD).
#pragma once

#include <cstdint>

// The start-up: the profile from ".\uBrsk.ini", the key map (re-read each time), the
// simulator's main window brought to the foreground, the key map's panel window searched,
// and the panel window placed with its "Panel Config" dialog. True when the module is
// ready. The second key map and the fast-rotate flag are not used.
bool StartUBriskoModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTimeMs,
                        bool fastRotate);

// Destroys the "Panel Config" dialog; nothing else.
void CloseUBriskoModule();
