// The Stovik knob settings from the profile section of the module's INI file.
#pragma once

#include "module_ini.h"
#include "stovik_state.h"

#include <cstdint>

// The fast turn's step as read: the integer of text cut to 16 bits, and the text kept when
// empty (previous is returned). Bound with BoundRotationDelta afterwards.
std::int16_t ParseRotationDelta(const char* text, std::int16_t previous);

// The step a fast turn uses: delta when it lies in 1..10, else 4.
std::int16_t BoundRotationDelta(std::int16_t delta);

// Reads the seven knob directions (the yes-flag rule, 4-byte buffers) and
// Fast_Rotation_Delta (4-byte buffer) into settings; a missing or empty key keeps the value
// settings holds. The delta is bound afterwards, so a value out of range gives 4.
void ReadStovikSettings(const ModuleIni& ini, StovikSettings& settings);
