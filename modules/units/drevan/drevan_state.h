// The Drevan module's state: one panel per hub process, so one copy, module-wide.
//
// Nothing here is reset by a later start-up: the settings are read again, but the axis
// turn, the last values sent and the heading centre carry over, and the simulator link,
// once opened and accepted, stays open until close_FP_CMD.
#pragma once

#include "drevan_settings.h"
#include "fsuipc.h"
#include "module_ini.h"
#include "sim_state.h" // SimLinkOpen, and SimRequest: the module's one FSUIPC request

#include <cstdint>

// The axes in the order the polls serve them.
enum DrevanAxis : int {
    AxisPitch = 0,   // X
    AxisBank = 1,    // Y
    AxisHeading = 2, // Z
};
constexpr int kDrevanAxisCount = 3;

// The value each last value holds at load, before any poll has read the simulator.
constexpr std::int32_t kLastValueAtLoad = 999;
constexpr std::int32_t kDelayAtLoad = 100;

extern std::int32_t SleepTime; // init_FP_CMD's sleep time, the answer while not ready
extern bool ModuleReady;       // the last init_FP_CMD returned true
extern ModuleIni DrevanIni;    // ".\Drevn.ini" and the profile section last started with
extern DrevanSettings Settings;

extern int AxisTurn; // the axis the next poll serves
extern std::int32_t LastPitch;
extern std::int32_t LastBank;
extern std::int32_t LastHeading;
extern std::int32_t HeadingReference; // the heading the heading centre stands for
// Heading polls in a row that found the heading unchanged. 64 bits: it counts past the
// largest neutral count the INI file can give without overflowing.
extern std::int64_t NeutralCount;

// Puts every variable back to its value at load (for tests, which link the module code
// into one program).
void ResetDrevanState();
