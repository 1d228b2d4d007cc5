// The window pieces both simulator stand-ins (sim-standin, xplane-standin) share: the
// caption of a window and the lookup by caption, the "front" focus check, the report names
// of key and mouse-button messages, and the reader that hands each line of standard input
// to the user-interface thread. Each stand-in keeps its own windows and report lines.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The window's caption (at most 255 characters).
std::string StandinCaptionOf(HWND window);

// The window whose caption is caption: one of windows (first match), else main when its
// caption matches (main may be null); null when none has it.
HWND StandinFindByCaption(const std::vector<HWND>& windows, HWND main, const std::string& caption);

// The report name of a key message ("down", "up", "sysdown", "sysup"); null for any other.
const char* StandinKeyName(UINT message);

// The report name of a mouse-button message ("lbuttondown", "lbuttonup", "lbuttondblclk",
// "rbuttondown", "rbuttonup", "rbuttondblclk", "mbuttondown", "mbuttonup"); null for any
// other.
const char* StandinButtonName(UINT message);

// True when the input message the calling thread is handling now was injected by a program
// (SendInput, keybd_event, mouse_event), as everything that plays keys and clicks into a
// simulator makes it; false for input the system made by itself. The stand-ins report only
// injected input: under Wine 10 the X11 driver releases, on the X server's KeymapNotify
// after the pointer enters a window, every key that is down for Windows but not for the X
// server, which keys pressed with SendInput never are; those key-ups are no program's.
// True where the system cannot tell (no GetCurrentInputMessageSource, before Windows 8).
bool StandinInjectedInput();

// The focus check of "front": every kStandinFrontCheckMs (a timer of the caller's), for up
// to 3 s, asking again every 500 ms.
constexpr UINT kStandinFrontCheckMs = 10;

// One window waiting to be in front: target null when none waits.
struct StandinFront {
    HWND target = nullptr;
    std::string caption; // as the command named it, for the answer
    int checks = 0;
};

enum class StandinFrontStep { Waiting, InFront, NotInFront };

// True when target's top-level window is the foreground window and target has the focus.
bool StandinInFront(HWND target);

// Asks for target in front: its top-level window to the foreground, the focus to target.
void StandinAskForFront(HWND target);

// Starts waiting for target (named caption) and asks for it in front.
void StandinFrontStart(StandinFront& front, HWND target, const std::string& caption);

// One check of the waiting window (front.target not null): InFront when it holds the focus,
// NotInFront when it is gone or the time is up, else Waiting (asking again now and then).
// The caller answers and clears front.target once the result is not Waiting.
StandinFrontStep StandinFrontCheck(StandinFront& front);

// Reads standard input line by line (a trailing CR removed) and posts each line to main as
// commandMessage with a new std::string* in LPARAM (the receiver deletes it); at the end of
// input (or when memory runs out) posts endMessage. Returns early when main has gone. Runs
// on a thread of its own.
void StandinReadInput(HWND main, UINT commandMessage, UINT endMessage);
