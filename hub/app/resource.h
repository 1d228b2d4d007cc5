// Resource ids of Kestov2.exe: its dialogs, controls, icon, strings and system-menu entry.
// Included by Kestov2.rc and by the dialog code (plain #defines, usable on every target).
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN 102
#define IDR_MAINFRAME 129

// System-menu command of the About entry (the system reserves the low four bits).
#define IDM_ABOUTBOX 0x0010

// Controls of IDD_MAIN.
#include "panel_controls.h"
