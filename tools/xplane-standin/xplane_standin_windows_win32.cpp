// The stand-in's windows: the simulator's main window (which also takes the commands) and
// captioned top-level windows made on command, and the report of every key and mouse
// message they receive, for key-map playback:
//   key down|up|sysdown|sysup vk=0x41 scan=0x1E ext=0 window="Overhead"
//   mouse lbuttondown|lbuttonup|rbuttondown|rbuttonup|mbuttondown|mbuttonup x=200 y=150
//   window="Overhead"
// x and y are client coordinates of the receiving window. Mouse moves are not reported.
#include "xplane_standin_win32.h"

#include "standin_common_win32.h"
#include "xplane_standin_words.h"

#include <cstdint>
#include <vector>

namespace {

// The main class takes the window procedure the caller passes to XsCreateMainWindow, while the
// input class always uses InputWindowProc; both are registered together there.
constexpr char kMainClass[] = "XplaneStandinMain";
constexpr char kInputClass[] = "XplaneStandinWindow";
// One style serves both creation and AdjustWindowRectEx, so the width and height a command asks
// for become the client size and not the outer frame.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

HINSTANCE g_instance = nullptr;
HWND g_main = nullptr;
// Holds only the windows made on command, never g_main; FindByCaption is given both, so the main
// window can still be found by its title.
std::vector<HWND> g_windows;
// The one pending front request; its target is nullptr when none is waiting, which XsCheckFront
// and XsFrontWindow test.
StandinFront g_front;

std::string CaptionOf(HWND window) {
    return StandinCaptionOf(window);
}

HWND FindByCaption(const std::string& caption) {
    return StandinFindByCaption(g_windows, g_main, caption);
}

// GetClientRect gives left and top as 0, so right and bottom are the client width and height;
// ClientToScreen turns the client origin into screen x and y.
void ReportWindow(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    XsReport("window %s hwnd=0x%llX width=%ld height=%ld x=%ld y=%ld",
             XplaneStandinQuote(CaptionOf(window)).c_str(),
             static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)),
             static_cast<long>(client.right), static_cast<long>(client.bottom),
             static_cast<long>(origin.x), static_cast<long>(origin.y));
}

// Clearing the target after the report lets a later tick or a new front request see that nothing
// is pending, so each request answers exactly one line.
void FinishFront(bool ok) {
    KillTimer(g_main, kXsFrontTimer);
    if (ok)
        XsReport("front %s", XplaneStandinQuote(g_front.caption).c_str());
    else
        XsReport("error front %s: not in front", XplaneStandinQuote(g_front.caption).c_str());
    g_front.target = nullptr;
}

LRESULT CALLBACK InputWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Injected input is reported before anything else, system keys included, since they return
    // early below.
    XsReportInput(window, message, w, l);
    // System keys stop here: passed on, Alt would open the (absent) menu and hold the
    // thread in a menu loop that eats the next keys.
    if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR)
        return 0;
    // Dropping the handle keeps FindByCaption from returning a window that is going away; the
    // caption can still be read here because the window exists until destruction ends.
    if (message == WM_DESTROY && window != g_main) {
        for (auto at = g_windows.begin(); at != g_windows.end(); ++at)
            if (*at == window) {
                g_windows.erase(at);
                break;
            }
        XsReport("closed %s", XplaneStandinQuote(CaptionOf(window)).c_str());
    }
    return DefWindowProcA(window, message, w, l);
}

} // namespace

// True for every key or button message, injected or not; only the report depends on injection.
// Bits 16 to 23 of lParam hold the scan code and bit 24 the extended flag; coordinates go through
// short so a position left of or above the client area stays negative.
bool XsReportInput(HWND window, UINT message, WPARAM w, LPARAM l) {
    const bool injected = StandinInjectedInput();
    if (const char* key = StandinKeyName(message)) {
        if (injected)
            XsReport("key %s vk=0x%02X scan=0x%02X ext=%u window=%s", key, static_cast<unsigned>(w),
                     static_cast<unsigned>((l >> 16) & 0xFF), static_cast<unsigned>((l >> 24) & 1),
                     XplaneStandinQuote(CaptionOf(window)).c_str());
        return true;
    }
    if (const char* button = StandinButtonName(message)) {
        if (injected)
            XsReport("mouse %s x=%d y=%d window=%s", button,
                     static_cast<int>(static_cast<short>(LOWORD(l))),
                     static_cast<int>(static_cast<short>(HIWORD(l))),
                     XplaneStandinQuote(CaptionOf(window)).c_str());
        return true;
    }
    return false;
}

bool XsCreateMainWindow(HINSTANCE instance, const std::string& title, WNDPROC commandProc) {
    WNDCLASSA main{};
    main.lpfnWndProc = commandProc;
    main.hInstance = instance;
    main.hCursor = LoadCursor(nullptr, IDC_ARROW);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    main.lpszClassName = kMainClass;
    // The input class is a copy of the main one, sharing cursor, background and instance, with
    // only its procedure and name changed.
    WNDCLASSA input = main;
    input.lpfnWndProc = InputWindowProc;
    input.lpszClassName = kInputClass;
    if (RegisterClassA(&main) == 0 || RegisterClassA(&input) == 0)
        return false;
    g_instance = instance;
    g_main = CreateWindowExA(0, kMainClass, title.c_str(), kWindowStyle, 0, 0, 640, 480, nullptr,
                             nullptr, instance, nullptr);
    if (g_main == nullptr)
        return false;
    ShowWindow(g_main, SW_SHOWNORMAL);
    return true;
}

HWND XsMainWindow() {
    return g_main;
}

// A size of zero or less is refused before anything is created; without a position the system
// picks one with CW_USEDEFAULT.
void XsCreateInputWindow(const std::string& caption, int width, int height, bool hasPosition, int x,
                         int y) {
    if (width <= 0 || height <= 0) {
        XsReport("error window %s: size", XplaneStandinQuote(caption).c_str());
        return;
    }
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
    HWND window = CreateWindowExA(0, kInputClass, caption.c_str(), kWindowStyle,
                                  hasPosition ? x : CW_USEDEFAULT, hasPosition ? y : CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                  nullptr, g_instance, nullptr);
    if (window == nullptr) {
        XsReport("error window %s: code %lu", XplaneStandinQuote(caption).c_str(),
                 static_cast<unsigned long>(GetLastError()));
        return;
    }
    // Listed before it is shown, so front and close can find it by caption at once; WM_DESTROY
    // removes it again.
    g_windows.push_back(window);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    ReportWindow(window);
}

void XsFrontWindow(const std::string& caption) {
    HWND target = FindByCaption(caption);
    if (target == nullptr) {
        XsReport("error front %s: no such window", XplaneStandinQuote(caption).c_str());
        return;
    }
    // A request still pending is answered as not in front before the new one starts.
    if (g_front.target != nullptr)
        FinishFront(false);
    StandinFrontStart(g_front, target, caption);
    // The check then runs from the main window's WM_TIMER every kStandinFrontCheckMs until
    // StandinFrontCheck stops waiting.
    SetTimer(g_main, kXsFrontTimer, kStandinFrontCheckMs, nullptr);
}

void XsCheckFront() {
    // A tick already queued after FinishFront finds no target and only stops the timer.
    if (g_front.target == nullptr) {
        KillTimer(g_main, kXsFrontTimer);
        return;
    }
    const StandinFrontStep step = StandinFrontCheck(g_front);
    if (step != StandinFrontStep::Waiting)
        FinishFront(step == StandinFrontStep::InFront);
}

void XsCloseWindow(const std::string& caption) {
    HWND target = FindByCaption(caption);
    // The main window cannot be closed by command; it is answered as if no such window existed.
    if (target == nullptr || target == g_main) {
        XsReport("error close %s: no such window", XplaneStandinQuote(caption).c_str());
        return;
    }
    DestroyWindow(target); // reports closed
}
