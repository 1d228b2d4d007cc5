// Host desktop: the system's normal cursor shape and the keyboard's characters. The
// keyboard is a United States layout with no key down and no toggle on.
#include "desktop_host_state.h"

using namespace ksv2_desktop_host;

namespace {

bool SetShape(bool restored) {
    std::lock_guard<std::mutex> guard(Lock());
    Desktop& d = State();
    d.systemCursorCross = !restored;
    FakeDesktopEvent e;
    e.kind = kFakeSystemCursor;
    e.restored = restored;
    d.log.push_back(e);
    return true;
}

struct KeyChar {
    unsigned key;
    char character;
};

// The keys outside the letter and digit rows that give a character.
constexpr KeyChar kKeyChars[] = {
    {0x08, '\b'}, {0x09, '\t'}, {0x0D, '\r'}, {0x1B, 0x1B}, {0x20, ' '},  {0x6A, '*'}, {0x6B, '+'},
    {0x6D, '-'},  {0x6E, '.'},  {0x6F, '/'},  {0xBA, ';'},  {0xBB, '='},  {0xBC, ','}, {0xBD, '-'},
    {0xBE, '.'},  {0xBF, '/'},  {0xC0, '`'},  {0xDB, '['},  {0xDC, '\\'}, {0xDD, ']'}, {0xDE, '\''},
};

} // namespace

bool DesktopSetSystemCursor(DesktopCursorShape shape) {
    (void)shape; // the cross is the only shape
    return SetShape(false);
}

bool DesktopRestoreSystemCursor() {
    return SetShape(true);
}

std::string FakeDesktopSystemCursor() {
    std::lock_guard<std::mutex> guard(Lock());
    return State().systemCursorCross ? "cross" : "arrow";
}

bool DesktopKeyToChar(unsigned virtualKey, unsigned scanCode, char* character) {
    (void)scanCode; // the layout is chosen by the virtual key alone
    const unsigned key = virtualKey & 0xFFu;
    char c = 0;
    if (key >= 'A' && key <= 'Z')
        c = static_cast<char>(key - 'A' + 'a');
    else if (key >= '0' && key <= '9')
        c = static_cast<char>(key);
    else if (key >= 0x60 && key <= 0x69) // the pad's digits
        c = static_cast<char>('0' + key - 0x60);
    for (const KeyChar& k : kKeyChars)
        if (k.key == key)
            c = k.character;
    if (c == 0)
        return false;
    *character = c;
    return true;
}
