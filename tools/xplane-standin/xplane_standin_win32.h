// The Windows parts of the X-Plane stand-in, as its files share them.
//
// One thread, the simulator's main thread, owns everything: it loads the plug-in and calls
// its entry points, runs the message loop with the main window (which receives the
// commands and the flight-loop timer), runs the flight loops and chooses menu items.
// Standard input is read on a worker thread that posts each line to the main window.
#pragma once

#include <windows.h>

#include <string>

// Posted to the main window: lParam is a std::string* line (the receiver deletes it).
constexpr UINT kXsCommandMessage = WM_APP + 1;
// Posted to the main window when standard input has ended.
constexpr UINT kXsInputEndMessage = WM_APP + 2;

// ---- report (xplane_standin_report_win32.cpp) ----

// Formats one line (printf-style, without the line end), cut at 1023 characters, and writes
// it with its line end, flushed. Any thread: a lock keeps lines whole.
void XsReport(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// ---- windows (xplane_standin_windows_win32.cpp) ----

// Registers the window classes and creates the visible main window titled title. False
// when it could not.
bool XsCreateMainWindow(HINSTANCE instance, const std::string& title, WNDPROC commandProc);
HWND XsMainWindow();
// Reports a key or mouse message of a stand-in window (the main one too) when a program
// injected it (StandinInjectedInput); false for any other message.
bool XsReportInput(HWND window, UINT message, WPARAM w, LPARAM l);
// The window commands: window "CAPTION" W H [X Y], front "CAPTION", close "CAPTION"; each
// reports its outcome (a window line, front, closed, or an error line).
void XsCreateInputWindow(const std::string& caption, int width, int height, bool hasPosition, int x,
                         int y);
void XsFrontWindow(const std::string& caption);
void XsCloseWindow(const std::string& caption);
// The main window's timer for the front check; called with its WM_TIMER.
void XsCheckFront();
constexpr UINT_PTR kXsFrontTimer = 2;

// ---- the plug-in (xplane_standin_plugin_win32.cpp) ----

// Loads the plug-in library at path and calls start, then enable, as the simulator does.
// Reports loaded / started / enabled, or an error; when start answers 0 the library is
// unloaded at once (without disable and stop).
void XsLoadPlugin(const std::string& path);
// Calls disable (when enabled) and stop, unloads the library and reports what the plug-in
// left registered; then drops its menus and flight loops. Nothing without a plug-in.
void XsUnloadPlugin();
bool XsPluginLoaded();
bool XsPluginEnabled();
// Calls the plug-in's XPluginReceiveMessage (only while enabled); false when not called.
bool XsSendPluginMessage(int from, int message, long long param);
