// dlg-probe: a user's key strokes and clicks, made through the system's input queue.
//
// SendInput puts them where a keyboard or mouse would: low-level hooks of every process see
// them before they reach the window in front (or under the cursor), which is how a test
// records into a program that listens through such hooks. Waiting for the target window to
// be in front comes first: Wine loses keys that arrive while the focus is still moving.
#include "dlg_probe.h"
#include "send_input_win32.h"

#include <cstdio>
#include <string>

namespace {

bool Send(INPUT input) {
    if (SendInput(1, &input, sizeof input) == 1)
        return true;
    PrintError("the input queue refuses the input");
    return false;
}

// A screen coordinate in the absolute input range 0..65535, rounded up so that the
// system's scaling back to pixels lands on the coordinate itself.
LONG Absolute(int value, int extent) {
    if (extent < 1)
        extent = 1;
    long long scaled = static_cast<long long>(value) * 65536;
    long long q = scaled / extent;
    if (scaled > 0 && scaled % extent != 0)
        ++q;
    return static_cast<LONG>(q);
}

HWND FocusOf(HWND hwnd) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

} // namespace

bool SendKeyStroke(unsigned vk, unsigned scan, bool extended) {
    const DWORD ext = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    if (!Send(KeyboardInput(vk, scan, ext)) ||
        !Send(KeyboardInput(vk, scan, ext | KEYEVENTF_KEYUP)))
        return false;
    std::printf("key: 0x%02X 0x%02X %d\n", vk, scan, extended ? 1 : 0);
    return true;
}

bool SendClickAt(int x, int y) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const LONG ax = Absolute(x, width), ay = Absolute(y, height);
    const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // Under Wine the display's own pointer stays where it was (a fresh display's: its centre)
    // when input is sent, and a window's crossing or motion event from the display, handled
    // late by a busy program, moves the cursor back there. The pointer is put on the point
    // first, and the button events carry the point as well, so that the click lands there
    // whatever moved the cursor in between.
    SetCursorPos(x, y);
    if (!Send(MouseInput(ax, ay, at)))
        return false;
    POINT now = {};
    if (!WaitUntil(GetTickCount(), 5000,
                   [&] { return GetCursorPos(&now) && now.x == x && now.y == y; })) {
        PrintError("the cursor stays at " + std::to_string(now.x) + " " + std::to_string(now.y));
        return false;
    }
    if (!Send(MouseInput(ax, ay, at | MOUSEEVENTF_LEFTDOWN)) ||
        !Send(MouseInput(ax, ay, at | MOUSEEVENTF_LEFTUP)))
        return false;
    std::printf("clicked-at: %d %d\n", x, y);
    return true;
}

bool WaitForFocus(HWND hwnd, int id, DWORD waitMs) {
    HWND control = id ? GetDlgItem(hwnd, id) : nullptr;
    if (id && !control) {
        PrintError("no control " + std::to_string(id));
        return false;
    }
    bool inFront = WaitUntil(GetTickCount(), waitMs, [&] {
        return GetForegroundWindow() == hwnd && (!control || FocusOf(hwnd) == control);
    });
    if (!inFront) {
        PrintError(id ? "control " + std::to_string(id) + " holds no focus"
                      : std::string("the window is not in front"));
        return false;
    }
    std::printf("focus: %d\n", id);
    return true;
}

bool WaitForEnabled(HWND hwnd, int id, bool enabled, DWORD waitMs) {
    HWND control = GetDlgItem(hwnd, id);
    if (!control) {
        PrintError("no control " + std::to_string(id));
        return false;
    }
    if (!WaitUntil(GetTickCount(), waitMs,
                   [&] { return (IsWindowEnabled(control) != FALSE) == enabled; })) {
        PrintError("control " + std::to_string(id) +
                   (enabled ? " stays disabled" : " stays enabled"));
        return false;
    }
    std::printf("state: %d %s\n", id, enabled ? "enabled" : "disabled");
    return true;
}
