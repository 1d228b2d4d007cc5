// Reading one aircraft profile's keys from the panel INI file.
#include "aircraft_profile.h"

#include "profile.h"

#include <cstdio>

namespace {
// Reads key into a buffer of bufferSize bytes, keeping at most maxChars characters.
void ReadKey(const char* section, const char* key, const char* path, char* buffer, int bufferSize,
             int maxChars) {
    // The read size is the smaller of maxChars+1 and bufferSize. For the paths, 259 fits in 260;
    // for FastRotate, both are 7.
    int size = maxChars + 1 < bufferSize ? maxChars + 1 : bufferSize;
    // Emptied first so the buffer holds a string even if the read writes nothing.
    buffer[0] = '\0';
    ProfileReadText(section, key, "", buffer, size, path);
}
} // namespace

void FormPanelIniPath(const char* panelType, char* path) {
    // A type too long for the 64 bytes is cut to fit.
    std::snprintf(path, kPanelIniPathSize, ".\\%s.ini", panelType);
}

void ReadAircraftProfileKeys(int number, const char* panelIniPath, AircraftProfile& profile) {
    char section[32];
    std::snprintf(section, sizeof section, "Aircraft%d", number);
    ReadKey(section, "ModuleEx", panelIniPath, profile.moduleEx, kProfilePathSize, 258);
    ReadKey(section, "Module", panelIniPath, profile.module, kProfilePathSize, 258);
    ReadKey(section, "KeyMap1", panelIniPath, profile.keyMap1, kProfilePathSize, 258);
    ReadKey(section, "KeyMap2", panelIniPath, profile.keyMap2, kProfilePathSize, 258);
    char fastRotate[7];
    // Read into a local buffer: only its first letter sets profile.fastRotate.
    ReadKey(section, "FastRotate", panelIniPath, fastRotate, sizeof fastRotate, 6);
    profile.fastRotate = FlagIsTrue(fastRotate);
    ReadKey(section, "SleepTime", panelIniPath, profile.sleepTime, sizeof profile.sleepTime, 6);
    ReadKey(section, "UpdateTime", panelIniPath, profile.updateTime, sizeof profile.updateTime, 14);
    ReadKey(section, "SPD", panelIniPath, profile.spd, sizeof profile.spd, 3);
    ReadKey(section, "HDG", panelIniPath, profile.hdg, sizeof profile.hdg, 3);
    ReadKey(section, "ALT", panelIniPath, profile.alt, sizeof profile.alt, 3);
}

std::int32_t PollIntervalFromUpdateTime(const char* updateTime, std::int32_t minimumMs) {
    // For example, "-5" gives -1, "100" with minimumMs 300 gives 300, and "500" gives 500.
    int value = ProfileParseInt(updateTime);
    if (value < 0)
        return -1;
    return value < minimumMs ? minimumMs : value;
}

bool FlagIsTrue(const char* text) {
    // Only the first character counts: "true" and "T" are on, while "yes" and an empty text are
    // off.
    return text[0] == 't' || text[0] == 'T';
}
bool FlagIsYes(const char* text) {
    return text[0] == 'y' || text[0] == 'Y';
}
