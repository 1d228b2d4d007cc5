// The Drevan profile settings: centre, gain and direction of each motion axis.
//
// They are read at every start-up from the profile section of ".\Drevn.ini", each key into
// a 17-byte buffer (at most 16 characters). A value outside what the unit can use, or a
// missing or empty key, is replaced silently by the axis default: centre 800, gain 1.0, one
// unchanged heading before the heading centre moves.
#pragma once

#include "module_ini.h"

#include <cstdint>

constexpr int kDrevanKeySize = 17;

constexpr std::int32_t kLowestCentre = 400;
constexpr std::int32_t kHighestCentre = 1200;
constexpr std::int32_t kDefaultCentre = 800;
constexpr std::int32_t kDefaultNeutralCount = 1;
constexpr float kLowestGain = 1.0f;

struct DrevanSettings {
    std::int32_t pitchCentre = kDefaultCentre;
    std::int32_t bankCentre = kDefaultCentre;
    std::int32_t headingCentre = kDefaultCentre;
    // How many polls of the heading axis in a row must find the heading unchanged before
    // the heading centre moves to it: after one more than this, it moves.
    std::int32_t headingNeutralCount = kDefaultNeutralCount;
    float pitchGain = kLowestGain;
    float bankGain = kLowestGain;
    float headingGain = kLowestGain;
    bool pitchReversed = false;
    bool bankReversed = false;
    bool headingReversed = false;
};

// A centre: the integer of text (blanks, sign and leading digits; anything else reads as
// 0) when it lies in 400..1200, else 800.
std::int32_t ParseCentre(const char* text);

// The neutral count: the integer of text when it is 1 or more, else 1.
std::int32_t ParseNeutralCount(const char* text);

// A gain: the decimal number at the start of text in single precision when it is 1.0 or
// more, else 1.0 (no number, NaN and numbers below 1 included). Numbers beyond the single
// range read as infinity.
float ParseGain(const char* text);

// A direction: reversed when the text's first character is '1'.
bool ParseReversed(const char* text);

// Reads every setting from the profile section of ini. The bank and heading directions
// come from the first character of the centre keys Ctr_Bank and Ctr_Hdg, so a centre
// written with a leading 1 always reverses its axis, even when the centre itself is
// replaced by the default.
void ReadDrevanSettings(const ModuleIni& ini, DrevanSettings& settings);
