// dlg-probe: looks at and drives the dialogs of another program, for end-to-end tests.
//
// Everything it reports is one "key: value" line on standard output; texts are escaped
// (backslash, line feed, carriage return and tab as \\, \n, \r, \t). A failure prints
// "error: <what>" and the program exits with 1.
#pragma once

#include <windows.h>

#include <string>

// Polls every 50 ms until test() holds or waitMs have passed since start; true when it held.
template <typename Test> bool WaitUntil(DWORD start, DWORD waitMs, Test test) {
    for (;;) {
        if (test())
            return true;
        if (GetTickCount() - start >= waitMs)
            return false;
        Sleep(50);
    }
}

// How a top-level window is chosen: by exact title or by title prefix.
struct WindowMatch {
    std::string title;
    bool prefix = false;
};

// The first visible top-level window that matches, or null.
HWND FindTopWindow(const WindowMatch& match);
// The first visible top-level message box (a "#32770" window of statics and buttons only)
// with the caption (any caption when empty), or null.
HWND FindMessageBox(const std::string& caption);

// Prints one "key: value" line, the value escaped.
void PrintValue(const char* key, const std::string& value);
void PrintError(const std::string& what);
// A window's text, read across processes; empty when it does not answer in time.
std::string WindowText(HWND hwnd);

// The window's title and state, then each direct child control in order.
void DumpWindow(HWND hwnd);
// The message box's caption, text and visible buttons.
void DumpMessageBox(HWND box);

// The actions; each prints its confirmation or the error and returns false on an error.
bool ClickControl(HWND hwnd, int id);
bool PickListEntry(HWND hwnd, int id, int index);
bool SetControlText(HWND hwnd, int id, const std::string& text);
bool PostSystemCommand(HWND hwnd, unsigned command);
bool PressMessageBoxButton(HWND box, int buttonId);

// Input through the system's input queue (SendInput), as a user's keyboard and mouse make
// it: low-level hooks of any process see it, and it goes to the window in front.
// A key stroke: press and release of the virtual key with its scan code, extended or not.
bool SendKeyStroke(unsigned vk, unsigned scan, bool extended);
// A left click at a screen point: the cursor moves there, then the button goes down and up.
bool SendClickAt(int x, int y);
// Waits up to waitMs until hwnd is the foreground window and, when id is not 0, the
// keyboard focus of its thread is on its control id; false (and the error) at the deadline.
bool WaitForFocus(HWND hwnd, int id, DWORD waitMs);
// Waits up to waitMs until the control's enabled state is enabled.
bool WaitForEnabled(HWND hwnd, int id, bool enabled, DWORD waitMs);
