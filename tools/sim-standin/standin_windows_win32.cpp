// The stand-in's windows: the simulator's main window (class "FS98MAIN"), the panels docked
// in it (children of class "FS98CHILD") and the floating panels (top-level windows of class
// "FS98FLOAT", owned by the main window), and the report of every key and mouse message
// they receive:
//   key down|up|sysdown|sysup vk=0x41 scan=0x1E ext=0 window="Overhead"
//   mouse lbuttondown|lbuttonup|lbuttondblclk|rbuttondown|rbuttonup|move x=200 y=150
//   window="Overhead" mouse wheel delta=120 x=200 y=150 window="Overhead"
// x and y are client coordinates of the receiving window (for the wheel, of the cursor).
// A destroyed panel is reported as closed "CAPTION".
#include "standin_win32.h"

#include "standin_common_win32.h"
#include "standin_report.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr char kMainClass[] = "FS98MAIN";
constexpr char kChildClass[] = "FS98CHILD";
constexpr char kFloatClass[] = "FS98FLOAT";

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_CLIPSIBLINGS;
constexpr DWORD kFloatStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The timer of the "front" focus check.
constexpr UINT_PTR kFrontTimer = 1;

HINSTANCE g_instance = nullptr;
HWND g_main = nullptr;
std::vector<HWND> g_panels;
bool g_quitting = false;

bool g_logKeys = true;
bool g_logMouse = true;
bool g_logMoves = true;
HWND g_lastMoveWindow = nullptr;
LPARAM g_lastMovePoint = 0;

StandinFront g_front;

std::string CaptionOf(HWND window) {
    return StandinCaptionOf(window);
}

// The window whose caption is caption: a panel, or the main window.
HWND FindByCaption(const std::string& caption) {
    return StandinFindByCaption(g_panels, g_main, caption);
}

// The outer size that gives window's style a client area of width x height.
SIZE OuterSize(DWORD style, DWORD exStyle, int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

int LowSigned(LPARAM l) {
    return static_cast<short>(LOWORD(l));
}
int HighSigned(LPARAM l) {
    return static_cast<short>(HIWORD(l));
}

// Reports a key or mouse message that a program injected (StandinInjectedInput); true when
// message is a key or mouse message, whatever its source, false for any other.
bool ReportInput(HWND window, UINT message, WPARAM w, LPARAM l) {
    const bool injected = StandinInjectedInput();
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        if (g_logKeys && injected)
            StandinReport("key %s vk=0x%02X scan=0x%02X ext=%u window=%s", StandinKeyName(message),
                          static_cast<unsigned>(w), static_cast<unsigned>((l >> 16) & 0xFF),
                          static_cast<unsigned>((l >> 24) & 1),
                          StandinQuote(CaptionOf(window)).c_str());
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (g_logMouse && injected)
            StandinReport("mouse %s x=%d y=%d window=%s", StandinButtonName(message), LowSigned(l),
                          HighSigned(l), StandinQuote(CaptionOf(window)).c_str());
        return true;
    case WM_MOUSEMOVE:
        // The system repeats a move at the same point; one report per new point.
        if (g_logMouse && g_logMoves && injected &&
            (window != g_lastMoveWindow || l != g_lastMovePoint))
            StandinReport("mouse move x=%d y=%d window=%s", LowSigned(l), HighSigned(l),
                          StandinQuote(CaptionOf(window)).c_str());
        g_lastMoveWindow = window;
        g_lastMovePoint = l;
        return true;
    case WM_MOUSEWHEEL:
        if (g_logMouse && injected) {
            POINT p{LowSigned(l), HighSigned(l)}; // screen coordinates
            ScreenToClient(window, &p);
            StandinReport("mouse wheel delta=%d x=%d y=%d window=%s",
                          static_cast<int>(GET_WHEEL_DELTA_WPARAM(w)), static_cast<int>(p.x),
                          static_cast<int>(p.y), StandinQuote(CaptionOf(window)).c_str());
        }
        return true;
    default:
        return false;
    }
}

// System keys are handled here: passed on, Alt would open the (absent) menu and hold the
// thread in a menu loop that eats the next keys.
bool IsSystemKey(UINT message) {
    return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR;
}

bool IsFloatingPanel(HWND window) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    return std::strcmp(className, kFloatClass) == 0;
}

void FinishFront(bool ok) {
    KillTimer(g_main, kFrontTimer);
    if (ok)
        StandinReport("front %s", StandinQuote(g_front.caption).c_str());
    else
        StandinReport("error front %s: not in front", StandinQuote(g_front.caption).c_str());
    g_front.target = nullptr;
}

void CheckFront() {
    if (g_front.target == nullptr) {
        KillTimer(g_main, kFrontTimer);
        return;
    }
    const StandinFrontStep step = StandinFrontCheck(g_front);
    if (step != StandinFrontStep::Waiting)
        FinishFront(step == StandinFrontStep::InFront);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    ReportInput(window, message, w, l);
    if (IsSystemKey(message))
        return 0;
    // A click on a floating panel leaves the window in front where it is: keys that follow
    // at once go to the window that already held the focus. (Under Wine, keys sent at once
    // after the front window changed can be lost: with Wine 10, key-ups that a player sends
    // right after bringing the main window back in front never arrive.)
    if (message == WM_MOUSEACTIVATE && IsFloatingPanel(window))
        return MA_NOACTIVATE;
    if (message == WM_DESTROY) {
        g_panels.erase(std::remove(g_panels.begin(), g_panels.end(), window), g_panels.end());
        if (!g_quitting)
            StandinReport("closed %s", StandinQuote(CaptionOf(window)).c_str());
        return 0;
    }
    return DefWindowProcA(window, message, w, l);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message != 0 && message == StandinServerMessage())
        return StandinServerExchange(w);
    switch (message) {
    case kStandinCommandMessage: {
        std::string* line = reinterpret_cast<std::string*>(l);
        StandinExecute(*line);
        delete line;
        return 0;
    }
    case kStandinInputEndMessage:
        StandinExecute("quit");
        return 0;
    case WM_TIMER:
        if (w == kFrontTimer)
            CheckFront();
        return 0;
    case WM_DESTROY:
        g_quitting = true;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    ReportInput(window, message, w, l);
    if (IsSystemKey(message))
        return 0;
    return DefWindowProcA(window, message, w, l);
}

bool RegisterWindowClass(const char* name, WNDPROC proc) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = g_instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

} // namespace

bool StandinCreateMainWindow(HINSTANCE instance, const std::string& title, int width, int height,
                             int x, int y) {
    g_instance = instance;
    if (!RegisterWindowClass(kMainClass, MainProc) ||
        !RegisterWindowClass(kChildClass, PanelProc) ||
        !RegisterWindowClass(kFloatClass, PanelProc))
        return false;
    const SIZE outer = OuterSize(kMainStyle, 0, width, height);
    g_main = CreateWindowExA(0, kMainClass, title.c_str(), kMainStyle, x, y, outer.cx, outer.cy,
                             nullptr, nullptr, instance, nullptr);
    if (g_main == nullptr)
        return false;
    ShowWindow(g_main, SW_SHOW);
    UpdateWindow(g_main);
    return true;
}

HWND StandinMainWindow() {
    return g_main;
}

void StandinReportWindow(HWND window) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    StandinReport("window %s hwnd=0x%llX class=%s width=%d height=%d x=%d y=%d",
                  StandinQuote(CaptionOf(window)).c_str(),
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)),
                  className, static_cast<int>(client.right), static_cast<int>(client.bottom),
                  static_cast<int>(origin.x), static_cast<int>(origin.y));
}

void StandinCreatePanel(const StandinCommand& c) {
    const bool floating = c.verb == StandinVerb::Float;
    if (c.caption.empty() || FindByCaption(c.caption) != nullptr) {
        StandinReport("error %s %s: %s", floating ? "float" : "child",
                      StandinQuote(c.caption).c_str(),
                      c.caption.empty() ? "empty caption" : "a window has this caption");
        return;
    }
    // Without a position, panels cascade: children in the main window's client area,
    // floating panels on the screen.
    const int step = 24 * static_cast<int>(g_panels.size() % 10);
    const int x = c.hasPosition ? c.x : (floating ? 200 : 10) + step;
    const int y = c.hasPosition ? c.y : (floating ? 150 : 10) + step;
    const DWORD style = floating ? kFloatStyle : kChildStyle;
    const SIZE outer = OuterSize(style, 0, c.width, c.height);
    HWND window = CreateWindowExA(0, floating ? kFloatClass : kChildClass, c.caption.c_str(), style,
                                  x, y, outer.cx, outer.cy, g_main, nullptr, g_instance, nullptr);
    if (window == nullptr) {
        StandinReport("error %s %s: cannot create (%lu)", floating ? "float" : "child",
                      StandinQuote(c.caption).c_str(), static_cast<unsigned long>(GetLastError()));
        return;
    }
    g_panels.push_back(window);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    StandinReportWindow(window);
}

void StandinResizeWindow(const StandinCommand& c) {
    HWND window = FindByCaption(c.caption);
    if (window == nullptr) {
        StandinReport("error resize %s: no such window", StandinQuote(c.caption).c_str());
        return;
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    const SIZE outer = OuterSize(style, exStyle, c.width, c.height);
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    StandinReportWindow(window);
}

void StandinCloseWindow(const StandinCommand& c) {
    HWND window = FindByCaption(c.caption);
    if (window == nullptr || window == g_main) {
        StandinReport("error close %s: %s", StandinQuote(c.caption).c_str(),
                      window == nullptr ? "no such window" : "the main window ends with quit");
        return;
    }
    DestroyWindow(window); // its WM_DESTROY reports it
}

void StandinFrontWindow(const StandinCommand& c) {
    HWND window = FindByCaption(c.caption);
    if (window == nullptr) {
        StandinReport("error front %s: no such window", StandinQuote(c.caption).c_str());
        return;
    }
    if (g_front.target != nullptr)
        StandinReport("error front %s: superseded", StandinQuote(g_front.caption).c_str());
    StandinFrontStart(g_front, window, c.caption);
    // The focus may arrive a little later (under Wine it follows the X server's events), so
    // the answer waits until the window really holds it.
    if (StandinInFront(window))
        FinishFront(true);
    else
        SetTimer(g_main, kFrontTimer, kStandinFrontCheckMs, nullptr);
}

void StandinListWindows() {
    StandinReportWindow(g_main);
    for (HWND panel : g_panels)
        StandinReportWindow(panel);
    StandinReport("listed %u", static_cast<unsigned>(g_panels.size() + 1));
}

void StandinSetInputLog(const std::string& what, bool on) {
    if (what == "keys")
        g_logKeys = on;
    else if (what == "mouse")
        g_logMouse = on;
    else if (what == "moves")
        g_logMoves = on;
}
