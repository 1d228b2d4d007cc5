// Windows desktop: each function is one call (or a short sequence) of the Windows API.
#include "desktop.h"

#include <windows.h>

// desktop.h carries the system's own numbers; these checks keep them honest.
static_assert(kDesktopPosNoSize == SWP_NOSIZE && kDesktopPosNoMove == SWP_NOMOVE &&
                  kDesktopPosNoZOrder == SWP_NOZORDER && kDesktopPosNoActivate == SWP_NOACTIVATE &&
                  kDesktopPosShow == SWP_SHOWWINDOW,
              "window position flags");
static_assert(static_cast<int>(DesktopShow::Hide) == SW_HIDE &&
                  static_cast<int>(DesktopShow::ShowNormal) == SW_SHOWNORMAL &&
                  static_cast<int>(DesktopShow::Show) == SW_SHOW &&
                  static_cast<int>(DesktopShow::Minimize) == SW_MINIMIZE &&
                  static_cast<int>(DesktopShow::Restore) == SW_RESTORE &&
                  static_cast<int>(DesktopShow::ShowDefault) == SW_SHOWDEFAULT,
              "show commands");
static_assert(kDesktopKeyExtended == KEYEVENTF_EXTENDEDKEY && kDesktopKeyUp == KEYEVENTF_KEYUP,
              "key flags");
static_assert(kDesktopMouseMove == MOUSEEVENTF_MOVE &&
                  kDesktopMouseLeftDown == MOUSEEVENTF_LEFTDOWN &&
                  kDesktopMouseLeftUp == MOUSEEVENTF_LEFTUP &&
                  kDesktopMouseRightDown == MOUSEEVENTF_RIGHTDOWN &&
                  kDesktopMouseRightUp == MOUSEEVENTF_RIGHTUP &&
                  kDesktopMouseWheel == MOUSEEVENTF_WHEEL &&
                  kDesktopMouseAbsolute == MOUSEEVENTF_ABSOLUTE &&
                  kDesktopWheelDelta == WHEEL_DELTA,
              "mouse flags");

namespace {
HWND ToHwnd(DesktopWindow window) {
    return static_cast<HWND>(window);
}
DesktopWindow FromHwnd(HWND window) {
    return static_cast<DesktopWindow>(window);
}
} // namespace

DesktopWindow DesktopFindWindow(const char* className, const char* caption) {
    return FromHwnd(FindWindowA(className, caption));
}

DesktopWindow DesktopFindChildWindow(DesktopWindow parent, const char* className,
                                     const char* caption) {
    return FromHwnd(FindWindowExA(ToHwnd(parent), nullptr, className, caption));
}

bool DesktopWindowExists(DesktopWindow window) {
    return window != nullptr && IsWindow(ToHwnd(window)) != FALSE;
}

bool DesktopGetClientSize(DesktopWindow window, int* width, int* height) {
    RECT r{};
    const bool ok = window != nullptr && GetClientRect(ToHwnd(window), &r) != FALSE;
    *width = ok ? r.right - r.left : 0;
    *height = ok ? r.bottom - r.top : 0;
    return ok;
}

bool DesktopClientToScreen(DesktopWindow window, int* x, int* y) {
    POINT p{*x, *y};
    if (window == nullptr || ClientToScreen(ToHwnd(window), &p) == FALSE)
        return false;
    *x = p.x;
    *y = p.y;
    return true;
}

bool DesktopScreenToClient(DesktopWindow window, int* x, int* y) {
    POINT p{*x, *y};
    if (window == nullptr || ScreenToClient(ToHwnd(window), &p) == FALSE)
        return false;
    *x = p.x;
    *y = p.y;
    return true;
}

bool DesktopGetWindowRect(DesktopWindow window, DesktopRect* rect) {
    RECT r{};
    if (window == nullptr || GetWindowRect(ToHwnd(window), &r) == FALSE)
        return false;
    *rect = DesktopRect{r.left, r.top, r.right, r.bottom};
    return true;
}

bool DesktopSetWindowPos(DesktopWindow window, DesktopWindow insertAfter, int x, int y, int width,
                         int height, unsigned flags) {
    // A null insertAfter is HWND_TOP, which the system numbers 0.
    return window != nullptr &&
           SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, width, height, flags) != FALSE;
}

void DesktopShowWindow(DesktopWindow window, DesktopShow command) {
    if (window != nullptr)
        ShowWindow(ToHwnd(window), static_cast<int>(command));
}

bool DesktopIsMinimized(DesktopWindow window) {
    return window != nullptr && IsIconic(ToHwnd(window)) != FALSE;
}

DesktopWindow DesktopGetForegroundWindow() {
    return FromHwnd(GetForegroundWindow());
}

bool DesktopSetForegroundWindow(DesktopWindow window) {
    return window != nullptr && SetForegroundWindow(ToHwnd(window)) != FALSE;
}

bool DesktopWindowInOwnProcess(DesktopWindow window) {
    DWORD process = 0;
    if (window == nullptr || GetWindowThreadProcessId(ToHwnd(window), &process) == 0)
        return false;
    return process == GetCurrentProcessId();
}

bool DesktopGetCursorPos(int* x, int* y) {
    POINT p{};
    if (GetCursorPos(&p) == FALSE)
        return false;
    *x = p.x;
    *y = p.y;
    return true;
}

bool DesktopSetCursorPos(int x, int y) {
    return SetCursorPos(x, y) != FALSE;
}

void DesktopGetScreenSize(int* width, int* height) {
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

bool DesktopSetSystemCursor(DesktopCursorShape shape) {
    (void)shape; // the cross is the only shape
    // The system takes the cursor it is given and destroys it later: hand it a copy.
    HCURSOR cross = CopyCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32515))); // IDC_CROSS
    return cross && SetSystemCursor(cross, 32512) != FALSE;                    // OCR_NORMAL
}

bool DesktopRestoreSystemCursor() {
    // Reloads every system cursor from the user's scheme.
    return SystemParametersInfoA(SPI_SETCURSORS, 0, nullptr, 0) != FALSE;
}

bool DesktopKeyToChar(unsigned virtualKey, unsigned scanCode, char* character) {
    BYTE noKeys[256] = {};
    WORD out[2] = {};
    if (ToAscii(virtualKey, scanCode, noKeys, out, 0) == 0)
        return false;
    *character = static_cast<char>(out[0] & 0xFF);
    return true;
}

unsigned DesktopSendInput(const DesktopInput& input) {
    INPUT record{};
    if (input.kind == DesktopInputKind::Key) {
        record.type = INPUT_KEYBOARD;
        record.ki.wVk = input.virtualKey;
        record.ki.wScan = input.scanCode;
        record.ki.dwFlags = input.flags;
    } else {
        record.type = INPUT_MOUSE;
        record.mi.dx = input.dx;
        record.mi.dy = input.dy;
        // The wheel amount travels in the unsigned mouseData field, negative values included.
        record.mi.mouseData = static_cast<DWORD>(input.wheel);
        record.mi.dwFlags = input.flags;
    }
    return SendInput(1, &record, sizeof record);
}
