// The page set-up texts the Tarvik module streams to the panel on its first display polls.
//
// Each of the three pages with label lines (autopilot values, autopilot mode, user page)
// gets one text: a fixed 28-character head, then the page's two label lines from the
// profile, each filled up with blanks to 16 characters and cut into four 4-character pieces,
// every piece followed by "DSP*". So every text is 92 characters, 12 panel records of 8
// (the last one "DSP*"), whatever the INI file holds.
#pragma once

#include "module_ini.h"

#include <cstddef>

constexpr int kLabelLineSize = 17;  // an INI label line: up to 16 characters
constexpr int kLabelLineWidth = 16; // what a line is filled up to
constexpr std::size_t kPageLabelTextLength = 92;

// Writes into out (size bytes, at least 93 for the whole text) the set-up text of head and
// the label lines line0 and line1 (null reads as empty; characters after the 16th are
// dropped). The result is always zero-terminated and cut when size is too small.
void BuildPageLabelText(char* out, std::size_t size, const char* head, const char* line0,
                        const char* line1);

// Reads the six label keys ("APC_Buff_0", "APC_Buff_1", "APM_Buff_0", "APM_Buff_1",
// "USR_Buff_0", "USR_Buff_1") from ini's profile section and builds the three
// PageLabelBuffer texts anew.
void BuildPageLabelBuffers(const ModuleIni& ini);
