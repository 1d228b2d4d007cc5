// The Drevan profile settings from the INI file.
#include "drevan_settings.h"

#include "profile.h"

#include <cerrno>
#include <cstdlib>

std::int32_t ParseCentre(const char* text) {
    const std::int32_t centre = ProfileParseInt(text);
    return centre >= kLowestCentre && centre <= kHighestCentre ? centre : kDefaultCentre;
}

std::int32_t ParseNeutralCount(const char* text) {
    const std::int32_t count = ProfileParseInt(text);
    return count >= 1 ? count : kDefaultNeutralCount;
}

float ParseGain(const char* text) {
    if (text == nullptr)
        return kLowestGain;
    // strtof reads straight into single precision: a number beyond its range gives
    // infinity (or 0), never an out-of-range conversion from double.
    const int savedErrno = errno;
    const float gain = std::strtof(text, nullptr);
    errno = savedErrno;
    // NaN fails the comparison and takes the default too.
    return gain >= kLowestGain ? gain : kLowestGain;
}

bool ParseReversed(const char* text) {
    return text != nullptr && text[0] == '1';
}

void ReadDrevanSettings(const ModuleIni& ini, DrevanSettings& settings) {
    char value[kDrevanKeySize] = {};
    // Read in this order; the bank and heading centres are read once more at the end for
    // their directions.
    ModuleIniReadText(ini, "Ctr_Pitch", value, sizeof value);
    settings.pitchCentre = ParseCentre(value);
    ModuleIniReadText(ini, "Ctr_Bank", value, sizeof value);
    settings.bankCentre = ParseCentre(value);
    ModuleIniReadText(ini, "Ctr_Hdg", value, sizeof value);
    settings.headingCentre = ParseCentre(value);
    ModuleIniReadText(ini, "Hdg_Neutral_Cnt", value, sizeof value);
    settings.headingNeutralCount = ParseNeutralCount(value);
    ModuleIniReadText(ini, "Mult_Pitch", value, sizeof value);
    settings.pitchGain = ParseGain(value);
    ModuleIniReadText(ini, "Mult_Bank", value, sizeof value);
    settings.bankGain = ParseGain(value);
    ModuleIniReadText(ini, "Mult_Hdg", value, sizeof value);
    settings.headingGain = ParseGain(value);
    ModuleIniReadText(ini, "Rev_Pitch", value, sizeof value);
    settings.pitchReversed = ParseReversed(value);
    ModuleIniReadText(ini, "Ctr_Bank", value, sizeof value);
    settings.bankReversed = ParseReversed(value);
    ModuleIniReadText(ini, "Ctr_Hdg", value, sizeof value);
    settings.headingReversed = ParseReversed(value);
}
