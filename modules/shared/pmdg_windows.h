// The PMDG add-on's autopilot windows: speed, heading and altitude from the add-on's own
// FSUIPC offsets, as the Tarvik and Ombrel PMDG modules show them.
//
// The add-on keeps them in one of two layouts; the word at 0x62AF tells which. Layout A
// (that word at most 399): the word is the speed itself, the heading a word of degrees
// (north given as 360 and shown as 000) and the altitude a word of feet. Layout B: the
// speed, the heading as a 32-bit float (whole degrees, truncated, kept within three digits)
// and the altitude in tens of feet, each at its own offset. The altitude is shown in
// hundreds of feet.
#pragma once

#include "panel_record.h"

#include <cstdint>

// What a module last sent for each window. The heading cache compares the 16-bit pattern
// of the heading (a negative one from the float included).
struct PmdgWindowCaches {
    std::uint16_t& speed;
    std::uint16_t& heading;
    std::int32_t& altitudeHundreds;
};

// Reads the layout word and then the windows in the order speed, heading, altitude; the
// first that differs from its cache is stored and answered ("SPD%03d", "HDG%03d",
// "ALT%03d") and true given. A failed read skips its window; without the layout word
// nothing is read further.
bool AnswerPmdgWindows(PanelRecord& record, const PmdgWindowCaches& caches);
