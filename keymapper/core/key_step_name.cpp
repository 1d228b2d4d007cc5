// KeyStepName: the display name of a key step, from a table of the named keys; any other
// key shows the character the keyboard gives it.
#include "key_input.h"

#include "desktop.h"

#include <cstdio>
#include <cstring>

namespace {

struct NamedKey {
    std::uint8_t key;
    const char* extendedName; // flag 1
    const char* plainName;    // flag 0
};

// Where the two names differ, the navigation keys of the numeric pad (not extended) get
// the "NUMPAD_" form and the pad's Enter (extended) is "NUMPAD_RETURN".
constexpr NamedKey kNamedKeys[] = {
    {8, "BACK", "BACK"},
    {9, "TAB", "TAB"},
    {12, "CLEAR", "CLEAR"},
    {13, "NUMPAD_RETURN", "RETURN"},
    {16, "SHIFT", "SHIFT"},
    {17, "CONTROL", "CONTROL"},
    {18, "ALT", "ALT"},
    {19, "PAUSE", "PAUSE"},
    {20, "CAP", "CAP"},
    {27, "ESC", "ESC"},
    {32, "SPACE", "SPACE"},
    {33, "PgUp", "NUMPAD_PgUp"},
    {34, "PgDn", "NUMPAD_PgDn"},
    {35, "END", "NUMPAD_END"},
    {36, "HOME", "NUMPAD_HOME"},
    {37, "LEFT", "NUMPAD_LEFT"},
    {38, "UP", "NUMPAD_UP"},
    {39, "RIGHT", "NUMPAD_RIGHT"},
    {40, "DOWN", "NUMPAD_DOWN"},
    {41, "SELECT", "SELECT"},
    {42, "PRINT", "PRINT"},
    {43, "EXECUTE", "EXECUTE"},
    {44, "SNAPSHOT", "SNAPSHOT"},
    {45, "INS", "NUMPAD_INS"},
    {46, "DEL", "NUMPAD_DEL"},
    {47, "HELP", "HELP"},
    {91, "LWIN", "LWIN"},
    {92, "RWIN", "RWIN"},
    {93, "APPS", "APPS"},
    {106, "NUMPAD*", "NUMPAD*"},
    {107, "NUMPAD+", "NUMPAD+"},
    {108, "SEPARATOR", "SEPARATOR"},
    {109, "NUMPAD-", "NUMPAD-"},
    {110, "NUMPAD.", "NUMPAD."},
    {111, "NUMPAD/", "NUMPAD/"},
    {145, "SCROLL", "SCROLL"},
    {160, "LSHIFT", "LSHIFT"},
    {161, "RSHIFT", "RSHIFT"},
    {162, "LCONTROL", "LCONTROL"},
    {163, "RCONTROL", "RCONTROL"},
    {164, "LALT", "LALT"},
    {165, "RALT", "RALT"},
};

constexpr unsigned kNumpad0 = 96, kNumpad9 = 105; // "NUMPAD0" to "NUMPAD9"
constexpr unsigned kF1 = 112, kF12 = 123;         // "F1" to "F12"

} // namespace

bool KeyStepName(std::uint32_t virtualKey, std::uint32_t scanCode, std::uint32_t extended,
                 char (&name)[kKeyStepNameSize]) {
    std::memset(name, 0, sizeof name);
    const unsigned key = virtualKey & 0xFFu;
    if (key >= kNumpad0 && key <= kNumpad9) {
        std::snprintf(name, sizeof name, "NUMPAD%u", key - kNumpad0);
        return true;
    }
    if (key >= kF1 && key <= kF12) {
        std::snprintf(name, sizeof name, "F%u", key - kF1 + 1);
        return true;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == key) {
            std::snprintf(name, sizeof name, "%s",
                          (extended & 1u) ? named.extendedName : named.plainName);
            return true;
        }
    }
    char character = 0;
    if (scanCode != 0 && DesktopKeyToChar(virtualKey, scanCode, &character))
        name[0] = character;
    return false;
}
