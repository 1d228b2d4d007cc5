// The Brisko module's start-up (init_FP_CMD), dispatch (FP_CMD) and close (close_FP_CMD).
#pragma once

#include "panel_record.h"

#include <cstdint>

// The start-up: profile, key map, the simulator's main window and link, then the panel
// window placed on the screen. Every call runs all steps again; true when the module is
// ready.
bool StartBriskoModule(const char* keyMap1, const char* keyMap2, std::int32_t sleepTimeMs,
                       bool fastRotate);

// One record from the hub: the poll is answered "CMDEXIT" once the simulator has gone; every
// other record goes to its group's handler. The reply is written into record (empty: none).
void DispatchBriskoRecord(PanelRecord& record);

// Destroys the "Panel Config" dialog, then closes the simulator link.
void CloseBriskoModule();
