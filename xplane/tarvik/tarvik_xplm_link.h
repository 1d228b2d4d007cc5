// The Tarvik module's link to X-Plane: what its start-up, close, message dispatch and
// key-map playback do instead of the FSUIPC link of the FS deliverables.
//
// The module lives inside the simulator's process. Its start-up runs on the simulator's
// main thread, its FP_CMD on the plug-in hub's dispatcher thread; every SDK call goes
// through the main-thread gate (xplm_gate.h), which the start-up starts and the close stops.
#pragma once

#include "tarvik_variant.h"

// The start-up's link steps: starts the gate on the calling (main) thread, looks the eight
// datarefs up, pauses 100 ms. Always true: a dataref the simulator lacks is not reported.
bool StartXplmSimLink();

// close_FP_CMD: stops the gate, so that no call waits on the module once it is unloaded.
void CloseXplmSimLink();

// The simulator's version is not read under X-Plane.
void SkipSimVersionRead();

// Gear and flap messages only play their slots: an empty slot does nothing.
void SkipGearFlapFallback(GearFlapCommand command);

// True when the foreground window belongs to the simulator's process (the one the module
// runs in): key-map input would reach the simulator, not another program.
bool SimulatorInFront();
