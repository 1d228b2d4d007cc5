// Real windows for the desktop tests: one window class per name, registered on first use,
// with the system's default window procedure.
#include "desktop_testwin.h"

#include <windows.h>

namespace {

bool RegisterTestClass(const char* className) {
    WNDCLASSA wc{};
    if (GetClassInfoA(GetModuleHandleA(nullptr), className, &wc))
        return true;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    return RegisterClassA(&wc) != 0;
}

} // namespace

DesktopWindow TestWindowCreate(const char* className, const char* caption, DesktopWindow parent,
                               int x, int y, int clientWidth, int clientHeight) {
    if (!RegisterTestClass(className))
        return nullptr;
    const DWORD style = parent ? (WS_CHILD | WS_VISIBLE) : WS_OVERLAPPEDWINDOW;
    RECT r{x, y, x + clientWidth, y + clientHeight};
    AdjustWindowRect(&r, style, FALSE); // outer rectangle around the wanted client area
    HWND window = CreateWindowExA(0, className, caption, style, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, static_cast<HWND>(parent), nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    TestWindowPumpMessages();
    return window;
}

void TestWindowDestroy(DesktopWindow window) {
    DestroyWindow(static_cast<HWND>(window));
    TestWindowPumpMessages();
}

void TestWindowPumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
