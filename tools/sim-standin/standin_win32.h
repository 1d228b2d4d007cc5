// The Windows parts of the simulator stand-in, as its files share them.
//
// One user-interface thread owns everything: the main window (class "FS98MAIN", which also
// answers FSUIPC exchanges), the panel windows, the offset space and standard output.
// Standard input is read on a worker thread that posts each line to the main window.
#pragma once

#include "standin_command.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Posted to the main window: lParam is a std::string* line (the receiver deletes it).
constexpr UINT kStandinCommandMessage = WM_APP + 1;
// Posted to the main window when standard input has ended.
constexpr UINT kStandinInputEndMessage = WM_APP + 2;

// ---- windows (standin_windows_win32.cpp) ----

// Registers the window classes and creates the main window titled title with a client area
// of width x height at (x, y). False when it could not.
bool StandinCreateMainWindow(HINSTANCE instance, const std::string& title, int width, int height,
                             int x, int y);
HWND StandinMainWindow();

// The commands on windows; each reports its outcome (a window line, or an error line).
void StandinCreatePanel(const StandinCommand& command);
void StandinResizeWindow(const StandinCommand& command);
void StandinCloseWindow(const StandinCommand& command);
void StandinFrontWindow(const StandinCommand& command);
void StandinListWindows();

// Turns the reports of one kind of input ("keys", "mouse", "moves") on or off.
void StandinSetInputLog(const std::string& what, bool on);

// Reports window as: window "CAPTION" hwnd=0x... class=C width=W height=H x=X y=Y, where
// X, Y is the screen position of its client area's top-left corner.
void StandinReportWindow(HWND window);

// ---- FSUIPC server (standin_server_win32.cpp) ----

// Registers the exchange message and sets the version words: FSUIPC at 0x3304 (4 bytes) and
// the simulator at 0x3308 (2 bytes).
void StandinServerInit(std::uint32_t fsuipcVersion, std::uint16_t simVersion);

// The exchange message's number (0 before StandinServerInit).
UINT StandinServerMessage();

// Serves one exchange whose block is named by the global atom; the answer for the client
// (1 on success, 0 when refused or the block cannot be opened).
LRESULT StandinServerExchange(WPARAM atom);

void StandinServerEnable(bool on);
void StandinServerSetLog(bool on);

// The offset space, 64 KiB: bytes beyond its end are not stored and read as 0.
void StandinServerSetBytes(std::uint32_t offset, const unsigned char* bytes, std::uint32_t size);
void StandinServerGetBytes(std::uint32_t offset, unsigned char* bytes, std::uint32_t size);

// ---- commands (standin_main_win32.cpp) ----

// Executes one line of standard input.
void StandinExecute(const std::string& line);
