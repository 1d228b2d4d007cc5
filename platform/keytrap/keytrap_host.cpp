// Host backend of the input hook: the scripted stand-in of keytrap_fake.h. Events are
// delivered to the hooked dialog through the headless dialog's registered-message path,
// on the dialog's thread; mouse events move the in-memory desktop's cursor first.
#include "keytrap.h"
#include "keytrap_fake.h"

#include "desktop.h"
#include "desktop_fake.h"
#include "ui_fake.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex gLock;
void* gHooked = nullptr;
std::vector<void*> gNames; // windows in order of appearance: w1, w2, ...
std::vector<std::string> gLog;

// Under gLock: "w<n>" for window.
std::string Name(void* window) {
    for (std::size_t i = 0; i < gNames.size(); ++i)
        if (gNames[i] == window)
            return "w" + std::to_string(i + 1);
    gNames.push_back(window);
    return "w" + std::to_string(gNames.size());
}

std::string KeyText(unsigned virtualKey, unsigned scanCode, bool extended) {
    char text[48];
    std::snprintf(text, sizeof text, "key 0x%02x/0x%02x%s", virtualKey, scanCode,
                  extended ? " ext" : "");
    return text;
}

std::string MouseText(unsigned message, int x, int y) {
    char text[64];
    std::snprintf(text, sizeof text, "mouse 0x%03x at %d,%d", message, x, y);
    return text;
}

// The hooked window, with what is delivered logged (or logged as dropped).
void* Target(const std::string& what) {
    std::lock_guard<std::mutex> guard(gLock);
    gLog.push_back(gHooked ? what : "dropped " + what);
    return gHooked;
}

} // namespace

int KeytrapSetHook(void* window) {
    std::lock_guard<std::mutex> guard(gLock);
    gHooked = window;
    gLog.push_back("hook " + Name(window));
    return 1;
}

int KeytrapClear(void* window) {
    std::lock_guard<std::mutex> guard(gLock);
    if (window == nullptr || window != gHooked) {
        gLog.push_back("clear " + Name(window) + " (not hooked)");
        return 0;
    }
    gHooked = nullptr;
    gLog.push_back("clear " + Name(window));
    return 1;
}

unsigned KeytrapKeyMessage() {
    return kKeytrapFakeKeyMessage;
}

unsigned KeytrapMouseMessage() {
    return kKeytrapFakeMouseMessage;
}

void KeytrapFakeReset() {
    std::lock_guard<std::mutex> guard(gLock);
    gHooked = nullptr;
    gNames.clear();
    gLog.clear();
}

void* KeytrapFakeHookedWindow() {
    std::lock_guard<std::mutex> guard(gLock);
    return gHooked;
}

bool KeytrapFakeKey(unsigned virtualKey, unsigned scanCode, bool extended) {
    void* window = Target(KeyText(virtualKey, scanCode, extended));
    if (!window)
        return false;
    const std::intptr_t lParam =
        static_cast<std::intptr_t>((scanCode & 0xFFu) | (extended ? 0x100u : 0u));
    return UiFakeSendRegisteredMessage(window, kKeytrapFakeKeyMessage, virtualKey, lParam);
}

bool KeytrapFakeMouse(unsigned mouseMessage, int x, int y) {
    void* window = Target(MouseText(mouseMessage, x, y));
    if (!window)
        return false;
    const std::intptr_t lParam = static_cast<std::intptr_t>(
        (static_cast<std::uint32_t>(y & 0xFFFF) << 16) | static_cast<std::uint32_t>(x & 0xFFFF));
    return UiFakeSendRegisteredMessage(window, kKeytrapFakeMouseMessage, mouseMessage, lParam,
                                       [x, y] { FakeDesktopSetCursor(x, y); });
}

bool KeytrapFakeClick(int x, int y) {
    return KeytrapFakeMouse(kKeytrapMouseMove, x, y) &&
           KeytrapFakeMouse(kKeytrapLeftButtonDown, x, y) &&
           KeytrapFakeMouse(kKeytrapLeftButtonUp, x, y);
}

std::vector<std::string> KeytrapFakeLog() {
    std::lock_guard<std::mutex> guard(gLock);
    return gLog;
}
