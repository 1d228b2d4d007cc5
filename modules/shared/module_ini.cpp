// The module INI convention: LastSelection, the profile section and its keys.
#include "module_ini.h"

#include "profile.h"
#include "ui.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr char kProfilePrefix[] = "Aircraft";
constexpr char kMissingSelection[] = "Selected Aircraft is missing.\nCheck INI file: %s";

void CopyText(char* to, std::size_t size, const char* from) {
    // A null source is written as an empty text, and snprintf cuts a longer one to size - 1
    // characters.
    std::snprintf(to, size, "%s", from ? from : "");
}

} // namespace

bool ModuleIniStart(ModuleIni& ini, const char* path, const char* mainSection,
                    const char* caption) {
    CopyText(ini.path, sizeof ini.path, path);
    // This is cleared first, so a failed start never keeps an earlier profile section.
    ini.profileSection[0] = '\0';

    char selection[kLastSelectionSize] = {};
    // With the empty default, a missing key reads the same as an empty one, and both fail below.
    ProfileReadText(mainSection, "LastSelection", "", selection, sizeof selection, ini.path);
    if (selection[0] == '\0') {
        // Formatted in full: the path may be as long as the buffer that holds it.
        char text[sizeof kMissingSelection + sizeof ini.path];
        std::snprintf(text, sizeof text, kMissingSelection, ini.path);
        UiMessageBox(nullptr, text, caption, UiIcon::Stop);
        return false;
    }
    // For example, a selection of "3" gives "Aircraft3"; the 8 prefix characters plus at most 3
    // always fit the 16 bytes.
    std::snprintf(ini.profileSection, sizeof ini.profileSection, "%s%s", kProfilePrefix, selection);
    return true;
}

int ModuleIniReadText(const ModuleIni& ini, const char* key, char* buffer, int size) {
    return ProfileReadText(ini.profileSection, key, "", buffer, size, ini.path);
}

void ModuleIniReadYesFlag(const ModuleIni& ini, const char* key, bool& flag) {
    char value[4] = {};
    // Only a non-empty read changes flag, and only the first of its at most 3 characters is
    // tested.
    if (ModuleIniReadText(ini, key, value, sizeof value) > 0)
        flag = value[0] == 'y' || value[0] == 'Y';
}
