// A module's simulator link state: one simulator per hub process, so one copy of each.
//
// Every module library links its own copy of this code, so each module has its own state.
// Zero (none, closed) when the module library is loaded. The start-up fills it; the message
// handlers and the display poll use it on the hub's dispatcher thread.
#pragma once

#include "desktop.h"
#include "fsuipc.h"

#include <cstdint>

extern DesktopWindow SimMainWindow; // the simulator's main window ("FS98MAIN"), or none
extern bool SimLinkOpen;            // FSUIPC open and accepted; never cleared while loaded
extern std::uint16_t SimVersion;    // offset 0x3308, 0 until read
extern FsuipcRequest SimRequest;    // the module's one FsuipcRequest

// Sets the simulator link state to its values at load: none, closed, 0, an empty request
// (a test fixture's fresh module; no start-up does this).
void ResetSimState();
