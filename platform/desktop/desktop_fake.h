// Host only: the in-memory desktop that stands behind desktop.h in tests.
//
// A test creates windows (class, caption, parent, client area on the screen, frame), sets
// the foreground window, the cursor and the screen size, and reads back what the code under
// test did, in order: input records, pauses, foreground changes, cursor moves and window
// searches all go to one event log. Pauses reach the log through the clock's recorded mode
// (clock_fake.h), which FakeDesktopReset switches on, so a sequence such as press, press,
// pause, release can be asserted as it happened.
//
// The fake follows the system where tests can tell: searches go topmost first, a new
// top-level window is put on top, a child's position is relative to its parent's client
// area, an absolute mouse move moves the cursor. All functions are thread-safe.
#pragma once

#include "desktop.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- setting up ----

struct FakeWindowSetup {
    const char* className = "";
    const char* caption = "";
    DesktopWindow parent = nullptr; // nullptr: a top-level window
    int clientX = 0;                // screen position of the client area's top-left corner
    int clientY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int frameLeft = 0; // frame thickness on each side of the client area
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    // The window belongs to another program's process (DesktopWindowInOwnProcess false);
    // by default it belongs to the process under test.
    bool otherProcess = false;
};

// Clears everything: no windows, no foreground window, cursor at (0, 0), screen 1024 x 768,
// an empty log, no refused input; pauses are recorded into the log from now on (they do not
// wait).
void FakeDesktopReset();

// Stops recording pauses: PauseMs waits for real again.
void FakeDesktopStopRecordingPauses();

// Creates a visible, not minimised window; a top-level one goes on top of the z-order.
DesktopWindow FakeDesktopCreateWindow(const FakeWindowSetup& setup);

// Closes window and its children; the foreground becomes none if it was one of them.
void FakeDesktopCloseWindow(DesktopWindow window);

// Changes the size of window's client area, keeping its position and frame.
void FakeDesktopSetClientSize(DesktopWindow window, int width, int height);

// Sets the foreground window without logging it (nullptr: none).
void FakeDesktopSetForeground(DesktopWindow window);

// Sets the cursor without logging it.
void FakeDesktopSetCursor(int x, int y);

// Sets the primary screen's size (what DesktopGetScreenSize reports).
void FakeDesktopSetScreenSize(int width, int height);

// The next calls DesktopSendInput calls insert nothing and return 0 (logged as refused).
void FakeDesktopRefuseInput(int calls);

// ---- reading back ----

struct FakeWindowState {
    bool exists = false;
    bool visible = false;
    bool minimized = false;
    DesktopRect outer{0, 0, 0, 0}; // screen coordinates, frame included
    int clientWidth = 0;
    int clientHeight = 0;
};
// The state of window; exists false (all else zero) for a closed or unknown window.
FakeWindowState FakeDesktopWindowState(DesktopWindow window);

// The top-level windows, topmost first.
std::vector<DesktopWindow> FakeDesktopZOrder();

// Kinds of logged events, usable as a mask.
enum FakeEventKind : unsigned {
    kFakeInput = 1,         // DesktopSendInput, inserted or refused
    kFakePause = 2,         // PauseMs while pauses are recorded
    kFakeForeground = 4,    // a successful DesktopSetForegroundWindow
    kFakeCursor = 8,        // a successful DesktopSetCursorPos
    kFakeFind = 16,         // DesktopFindWindow or DesktopFindChildWindow
    kFakeSystemCursor = 32, // DesktopSetSystemCursor or DesktopRestoreSystemCursor
    kFakeAll = 63,
};

struct FakeDesktopEvent {
    FakeEventKind kind = kFakeInput;
    DesktopInput input;        // kFakeInput
    bool inserted = false;     // kFakeInput: false when refused
    std::uint32_t pauseMs = 0; // kFakePause
    DesktopWindow window = {}; // kFakeForeground: the window; kFakeFind: the result
    int x = 0, y = 0;          // kFakeCursor
    bool child = false;        // kFakeFind: a child search (DesktopFindChildWindow)
    DesktopWindow parent = {}; // kFakeFind: the parent of a child search
    std::string className;     // kFakeFind: the class searched ("" for any)
    std::string caption;       // kFakeFind: the caption searched ("" for any)
    bool anyClass = false;     // kFakeFind: the class was null
    bool anyCaption = false;   // kFakeFind: the caption was null
    bool restored = false;     // kFakeSystemCursor: restored (false: set to cross)
};

// The logged events of the kinds in mask, oldest first.
std::vector<FakeDesktopEvent> FakeDesktopEvents(unsigned mask = kFakeAll);

// The same events as text, one line each:
//   key 0x41/0x1e down        key press: virtual key / scan code (" ext" for an extended key,
//   key 0x41/0x1e up          " flags 0x..." for any other flag bits)
//   mouse 100,200 move abs left-down     mouse record: dx,dy then its flags by name
//   mouse 100,200 move abs wheel -120    (wheel data after "wheel")
//   refused key 0x41/0x1e down           an input record that was not inserted
//   pause 100
//   front "caption"                      foreground change (the window's caption)
//   cursor 10,20
//   system cursor cross                  DesktopSetSystemCursor
//   system cursor restored               DesktopRestoreSystemCursor
//   find FS98MAIN * -> "caption"         top-level search: class, "caption" (* = any),
//   find in "Main" FS98CHILD "Radio" -> none   and the result's caption, #n or none;
//                                              a child search names its parent
std::vector<std::string> FakeDesktopLog(unsigned mask = kFakeAll);

// The system's normal cursor now: "cross" or "arrow" (its own shape).
std::string FakeDesktopSystemCursor();

// Empties the log.
void FakeDesktopClearLog();
