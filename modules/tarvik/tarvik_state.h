// The Tarvik module's module-wide state: one panel per hub process, so one copy of each.
//
// Everything here is zero (none, empty, clear) when the module library is loaded. The
// start-up (tarvik_init.cpp) fills most of it; FP_CMD's dispatch, the display poll and the
// message handlers read and change it from the hub's dispatcher thread. The hub never runs
// the two threads' calls at the same time, so nothing here is locked.
#pragma once

#include "desktop.h"
#include "fsuipc.h"
#include "keymap_file.h"
#include "keymap_image.h"
#include "module_ini.h"

#include <cstdint>

constexpr char kTarvikIniPath[] = ".\\Tarvk.ini";
constexpr char kTarvikMainSection[] = "Tarvk";
constexpr char kTarvikCaption[] = "Kestov/Tarvik";

// The Tarvik key map's panel windows, in file order.
enum TarvikPanelBlock : int { kApcBlock = 0, kApmBlock = 1, kUserBlock = 2 };
constexpr int kTarvikBlockCount = 3;

// The three pages with label lines, indexing PageLabelBuffer and PageLabelSent.
enum TarvikLabelPage : int { kApcPage = 0, kApmPage = 1, kUsrPage = 2 };
constexpr int kTarvikLabelPages = 3;
constexpr int kPageLabelBufferSize = 128; // up to 127 characters; the texts are 92

// ---- start-up ----
extern bool ModuleInitialised;   // the last init_FP_CMD returned true
extern std::int32_t sleepTimeMs; // init_FP_CMD's sleep time, for key-map playback
extern bool fastRotate;          // init_FP_CMD's fast-rotate flag, kept and not used
extern bool vorBeeper;           // the profile's "VOR_Beeper"
extern ModuleIni TarvikIni;      // ".\Tarvk.ini" and the profile section last started with

// ---- key map ----
extern char KeyMapPath[kKeyMapPathSize];                    // the key-map file last used
extern KeyMapImage TarvikKeyMap;                            // the module's KeyMapImage
extern DesktopWindow PanelWindowHandles[kTarvikBlockCount]; // AP/C, AP/M, User windows

// ---- simulator link ----
extern DesktopWindow SimMainWindow; // the simulator's main window ("FS98MAIN"), or none
extern bool SimLinkOpen;            // FSUIPC open and accepted; never cleared while loaded
extern std::uint16_t SimVersion;    // offset 0x3308, 0 until read
extern FsuipcRequest SimRequest;    // the module's one FsuipcRequest

// ---- pages (not reset by a start-up) ----
extern std::int32_t PageMode;      // the page the panel shows, 0 to 7
extern std::int32_t DisplaySource; // the radio the poll follows, 0 to 9
extern char PageLabelBuffer[kTarvikLabelPages][kPageLabelBufferSize]; // APC, APM, USR
extern std::int32_t PageLabelPosition;        // where the label stream stands in its text
extern bool PageLabelSent[kTarvikLabelPages]; // each text streamed completely
