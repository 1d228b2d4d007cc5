// The desktop: windows, foreground, cursor, screen and synthetic input.
//
// Modules and key mappers work the simulator through its windows: they find a window by its
// class and caption, read its client size, map client points to the screen, bring it to the
// front, move the cursor, place panel windows and send synthetic key strokes and mouse
// clicks, one input record per call. Everything here only translates to the system; what to
// do when a window is missing or input is refused is decided by the callers.
//
// Flags and show commands carry the system's own numbers, so that values stored in key-map
// files (the key-down flags of a key step) pass through unchanged.
//
// Backends: win32 calls the Windows API; host keeps an in-memory desktop that tests set up
// and read through desktop_fake.h.
#pragma once

#include <cstdint>

// Opaque window handle; nullptr means none.
using DesktopWindow = void*;

// ---- windows ----

// The first top-level window (topmost first) whose class is className and whose caption is
// exactly caption; either may be null to match any. nullptr when there is none.
DesktopWindow DesktopFindWindow(const char* className, const char* caption);

// The first direct child of parent whose class is className and whose caption is exactly
// caption (either may be null to match any). A null parent searches the top-level windows.
// nullptr when there is none.
DesktopWindow DesktopFindChildWindow(DesktopWindow parent, const char* className,
                                     const char* caption);

// True while window names an existing window.
bool DesktopWindowExists(DesktopWindow window);

// The size of window's client area; false (and both 0) when window does not exist.
bool DesktopGetClientSize(DesktopWindow window, int* width, int* height);

// Maps (x, y) in place from window's client coordinates to screen coordinates; false (point
// unchanged) when window does not exist.
bool DesktopClientToScreen(DesktopWindow window, int* x, int* y);

// Maps (x, y) in place from screen coordinates to window's client coordinates; false (point
// unchanged) when window does not exist.
bool DesktopScreenToClient(DesktopWindow window, int* x, int* y);

// ---- placement ----

struct DesktopRect {
    int left, top, right, bottom;
};

// Flags of DesktopSetWindowPos, as the system numbers them.
constexpr unsigned kDesktopPosNoSize = 0x0001;     // keep the size (width, height ignored)
constexpr unsigned kDesktopPosNoMove = 0x0002;     // keep the position (x, y ignored)
constexpr unsigned kDesktopPosNoZOrder = 0x0004;   // keep the z-order (insertAfter ignored)
constexpr unsigned kDesktopPosNoActivate = 0x0010; // do not activate the window
constexpr unsigned kDesktopPosShow = 0x0040;       // show the window

// The outer rectangle of window (frame included) in screen coordinates; false (rect
// untouched) when window does not exist.
bool DesktopGetWindowRect(DesktopWindow window, DesktopRect* rect);

// Moves and sizes window: outer rectangle at (x, y) with width and height (screen
// coordinates for a top-level window, the parent's client coordinates for a child), put
// directly behind insertAfter in the z-order (nullptr: on top). True on success.
bool DesktopSetWindowPos(DesktopWindow window, DesktopWindow insertAfter, int x, int y, int width,
                         int height, unsigned flags);

// Show commands of DesktopShowWindow, as the system numbers them.
enum class DesktopShow : int {
    Hide = 0,
    ShowNormal = 1,
    Show = 5,
    Minimize = 6,
    Restore = 9,
    ShowDefault = 10,
};

// Shows, hides, minimises or restores window; nothing when it does not exist.
void DesktopShowWindow(DesktopWindow window, DesktopShow command);

// True when window exists and is minimised.
bool DesktopIsMinimized(DesktopWindow window);

// ---- foreground, cursor, screen ----

// The window in the foreground, or nullptr.
DesktopWindow DesktopGetForegroundWindow();

// Brings window to the foreground; true when the system did.
bool DesktopSetForegroundWindow(DesktopWindow window);

// True when window exists and belongs to the calling process (inside a plug-in: the
// simulator's own process).
bool DesktopWindowInOwnProcess(DesktopWindow window);

// The cursor position in screen coordinates; false (both untouched) when it cannot be read.
bool DesktopGetCursorPos(int* x, int* y);

// Moves the cursor to (x, y) in screen coordinates; true on success.
bool DesktopSetCursorPos(int x, int y);

// The size of the primary screen in pixels.
void DesktopGetScreenSize(int* width, int* height);

// Cursor shapes that can be made the system's normal cursor.
enum class DesktopCursorShape { Cross };

// Makes shape the system's normal (arrow) cursor, for the whole desktop, until
// DesktopRestoreSystemCursor; true when the system did.
bool DesktopSetSystemCursor(DesktopCursorShape shape);

// Gives the system's normal cursor its own shape again; true when the system did.
bool DesktopRestoreSystemCursor();

// ---- keyboard ----

// The character the keyboard layout gives virtualKey with scanCode when no other key is
// down and no toggle (Caps Lock, Num Lock) is on, in *character; false (character
// untouched) when the key gives none.
bool DesktopKeyToChar(unsigned virtualKey, unsigned scanCode, char* character);

// ---- synthetic input ----

// Key flags, as the system numbers them.
constexpr std::uint32_t kDesktopKeyExtended = 0x0001; // extended key (e.g. the right Ctrl)
constexpr std::uint32_t kDesktopKeyUp = 0x0002;       // key release; absent: key press

// Mouse flags, as the system numbers them.
constexpr std::uint32_t kDesktopMouseMove = 0x0001;
constexpr std::uint32_t kDesktopMouseLeftDown = 0x0002;
constexpr std::uint32_t kDesktopMouseLeftUp = 0x0004;
constexpr std::uint32_t kDesktopMouseRightDown = 0x0008;
constexpr std::uint32_t kDesktopMouseRightUp = 0x0010;
constexpr std::uint32_t kDesktopMouseWheel = 0x0800;
constexpr std::uint32_t kDesktopMouseAbsolute = 0x8000; // dx, dy in 0..65535 over the screen

// The wheel data of one notch.
constexpr std::int32_t kDesktopWheelDelta = 120;

enum class DesktopInputKind { Key, Mouse };

// One synthetic input record. Key: virtualKey, scanCode and flags (kDesktopKey*). Mouse: dx,
// dy, wheel and flags (kDesktopMouse*). Time and extra information are always 0.
struct DesktopInput {
    DesktopInputKind kind = DesktopInputKind::Key;
    std::uint16_t virtualKey = 0;
    std::uint16_t scanCode = 0;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t wheel = 0;
    std::uint32_t flags = 0;
};

// A key record: press (flags without kDesktopKeyUp) or release.
inline DesktopInput DesktopKeyInput(std::uint16_t virtualKey, std::uint16_t scanCode,
                                    std::uint32_t flags) {
    DesktopInput in;
    in.kind = DesktopInputKind::Key;
    in.virtualKey = virtualKey;
    in.scanCode = scanCode;
    in.flags = flags;
    return in;
}

// A mouse record at (dx, dy) with flags and wheel data.
inline DesktopInput DesktopMouseInput(std::int32_t dx, std::int32_t dy, std::uint32_t flags,
                                      std::int32_t wheel = 0) {
    DesktopInput in;
    in.kind = DesktopInputKind::Mouse;
    in.dx = dx;
    in.dy = dy;
    in.flags = flags;
    in.wheel = wheel;
    return in;
}

// Sends one input record; returns the number of records the system inserted (0 or 1).
unsigned DesktopSendInput(const DesktopInput& input);
