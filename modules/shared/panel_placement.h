// The panel window a module keeps at a fixed place on the screen, and its "Panel Config"
// dialog.
//
// The last step of the start-up of the panel-placing modules reads the window's caption and
// outer rectangle (Win_Name, Win_X, Win_Y, Win_W, Win_H) from the module's profile section,
// undocks the panel from the simulator's main window by a right and a left click on it when
// it is still docked, moves and sizes the floating window directly behind SimMainWindow and
// opens the modeless "Panel Config" dialog once per load. The dialog nudges and resizes the
// placed window by a pixel, places it again ("Redraw") and writes its rectangle back into
// the profile ("Save").
//
// The modules differ only in the points of PanelPlacementVariant (each family defines its
// own, e.g. brisko_placement.h) and in where the placed window's handle lives. The simulator's main
// window and the FSUIPC request are the module's SimMainWindow and SimRequest (sim_state.h).
// Everything runs on the hub's user-interface thread.
#pragma once

#include "desktop.h"
#include "module_ini.h"
#include "ui.h"

#include <cstdint>

// Where the undocking clicks go on a docked panel.
enum class PanelClickPoints {
    // A at 10 % of the client width and 40 % of the client height, B 10 px right and down.
    ClientFraction,
    // A at client point (10, Win_H - 10), B at client point (15, Win_H - 5), from the
    // profile's Win_H.
    ProfileBottomLeft,
};

// What sets one module's placement apart from another's.
struct PanelPlacementVariant {
    const char* caption;            // caption of every message box, e.g. "Kestov/Brisko"
    bool checkCockpitView;          // read FSUIPC 0x8320 and ask for the 2D cockpit first
    const char* viewStillWrongText; // the second view warning (only with checkCockpitView)
    PanelClickPoints clickPoints;
    std::uint32_t pauseAfterPlacingMs; // pause after the window is moved (0: none)
};

// Dialog resource of "Panel Config" in each module's resources.
constexpr int kPanelConfigDialogId = 101;

// The handle of the floating panel window found by the last placement (none at load). A
// module whose key map plays into the placed window (small Brisko, CDU2) passes its own
// handle to PanelPlacementStart instead; this one then stays unused.
extern DesktopWindow PlacedPanelWindow;

// Tells the placement code the module's points: its variant, its instance handle (whose
// resources hold dialog 101), its INI path and profile section (copied), and where the
// placed window's handle is kept (nullptr: PlacedPanelWindow). Call it in the start-up,
// before PlacePanelWindow; calling it again (a retry) only replaces these points.
void PanelPlacementStart(const PanelPlacementVariant& variant, UiModule module,
                         const ModuleIni& ini, DesktopWindow* placedWindow = nullptr);

// Places the panel window as described above and creates the dialog the first time. True
// when the window is placed and the dialog exists; false (with the message box the failure
// calls for, none without SimMainWindow or before PanelPlacementStart) otherwise.
bool PlacePanelWindow();

// True while the "Panel Config" dialog exists.
bool PanelConfigDialogExists();

// Destroys the "Panel Config" dialog (the module's close); harmless when there is none. The
// next placement creates it again.
void ClosePanelConfigDialog();
