// The Stovik module's state: one panel per hub process, so one copy, module-wide.
//
// The knob settings are read again at every start-up, but a key that is missing or empty
// keeps the value it had, so the values at load are the defaults. The four course shadows
// count the module's own turns; they start at 0 and no start-up resets them.
#pragma once

#include "module_instance.h"
#include "module_ini.h"
#include "sim_state.h" // SimMainWindow, SimLinkOpen and SimRequest, the module's one request

#include <cstdint>

constexpr std::int16_t kDefaultRotationDelta = 4;
constexpr std::int16_t kLowestRotationDelta = 1;
constexpr std::int16_t kHighestRotationDelta = 10;

struct StovikSettings {
    bool attReversed = true;                            // ATT_Knob_Reverse
    bool baroReversed = true;                           // BARO_Knob_Reverse
    bool gyroReversed = true;                           // GYRO_Knob_Reverse
    bool hdgReversed = false;                           // HDG_Knob_Reverse
    bool vor1Reversed = true;                           // VOR1_Knob_Reverse
    bool vor2Reversed = true;                           // VOR2_Knob_Reverse
    bool adfReversed = true;                            // ADF_Knob_Reverse
    std::int16_t rotationDelta = kDefaultRotationDelta; // Fast_Rotation_Delta, 1..10
};

extern bool ModuleReady;        // the last init_FP_CMD returned true
extern ModuleIni StovikIni;     // the INI file and profile section last started with
extern StovikSettings Settings; // the knob settings

// The course shadows, each 1..360 once its knob has turned (0 before).
extern std::int16_t Vor1Course;
extern std::int16_t Vor2Course;
extern std::int16_t AdfCard;
extern std::int16_t HeadingBug;

// Puts every variable back to its value at load (for tests, which link the module code
// into one program). The instance handle is kept.
void ResetStovikState();
