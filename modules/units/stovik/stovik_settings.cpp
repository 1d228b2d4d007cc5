// The Stovik knob settings from the INI file.
#include "stovik_settings.h"

#include "profile.h"

namespace {
// Fast_Rotation_Delta is read into a buffer of this size: room for three characters and the
// terminator, enough for "10" or "-1".
constexpr int kStovikKeySize = 4;
} // namespace

// Null or empty text keeps previous, so a missing key leaves the delta the settings already hold.
// Example: "-1" parses to -1, whose low 16 bits are 0xFFFF.
std::int16_t ParseRotationDelta(const char* text, std::int16_t previous) {
    if (text == nullptr || text[0] == '\0')
        return previous;
    // The 16-bit setting keeps the low 16 bits of the integer (two's complement).
    const auto bits = static_cast<std::uint16_t>(static_cast<std::uint32_t>(ProfileParseInt(text)));
    // The bits are turned back into a signed value by hand. Example: 0xFFFF gives -(0)-1 = -1, and
    // 0xFFFE gives -(1)-1 = -2.
    return bits <= 0x7FFF ? static_cast<std::int16_t>(bits)
                          : static_cast<std::int16_t>(-(0xFFFF - bits) - 1);
}

// Zero, any negative value and anything above 10 fall back to 4. Example: "12" parses to 12 and is
// bound to 4.
std::int16_t BoundRotationDelta(std::int16_t delta) {
    return delta >= kLowestRotationDelta && delta <= kHighestRotationDelta ? delta
                                                                           : kDefaultRotationDelta;
}

void ReadStovikSettings(const ModuleIni& ini, StovikSettings& settings) {
    ModuleIniReadYesFlag(ini, "ATT_Knob_Reverse", settings.attReversed);
    ModuleIniReadYesFlag(ini, "BARO_Knob_Reverse", settings.baroReversed);
    ModuleIniReadYesFlag(ini, "GYRO_Knob_Reverse", settings.gyroReversed);
    ModuleIniReadYesFlag(ini, "HDG_Knob_Reverse", settings.hdgReversed);
    ModuleIniReadYesFlag(ini, "VOR1_Knob_Reverse", settings.vor1Reversed);
    ModuleIniReadYesFlag(ini, "VOR2_Knob_Reverse", settings.vor2Reversed);
    ModuleIniReadYesFlag(ini, "ADF_Knob_Reverse", settings.adfReversed);
    // Zeroed, so if the read writes nothing the text is empty and the current delta is kept.
    char value[kStovikKeySize] = {};
    ModuleIniReadText(ini, "Fast_Rotation_Delta", value, sizeof value);
    // The kept previous value also passes through the bound.
    settings.rotationDelta = BoundRotationDelta(ParseRotationDelta(value, settings.rotationDelta));
}
