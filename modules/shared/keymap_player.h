// Key-map playback: finding the simulator's panel windows of a key map and replaying one
// slot's key strokes and mouse actions into the simulator.
//
// Written once for every module family: each module describes its key map with a
// KeyMapPlayer (its image, whose unit brings the window table, its PanelWindowHandles, its
// SimMainWindow and its sleep time) and plays slots through it.
//
// A slot is replayed as the user recorded it: the keys of its key steps are pressed in step
// order and held together, a mouse step between them is a complete click (or wheel notch)
// at its recorded point scaled to the panel window's current client size, then after the
// profile's sleep time the keys are released in reverse order, the sleep time passes again
// and the cursor goes back where it was. The simulator's main window is brought to the
// foreground before every input. Missing windows are not reported: a point whose window is
// not found is taken as a screen point.
//
// Runs on the hub's dispatcher thread; it moves the cursor and the foreground of the whole
// desktop while it plays.
#pragma once

#include "desktop.h"
#include "keymap_image.h"

#include <cstdint>

// Tries of a panel-window search, 100 ms apart.
constexpr int kPanelSearchTries = 5;
constexpr std::uint32_t kPanelSearchPauseMs = 100;

// Times PlayKeyMapSlotRepeat plays a slot: a fast knob step as ten single steps.
constexpr int kSlotRepeatCount = 10;

// One module's key map as the player sees it. The pointers name the module's own
// module-wide variables, so the player always sees their current values.
struct KeyMapPlayer {
    const KeyMapImage* image;           // the key map; its unit gives the window table
    DesktopWindow* windowHandles;       // PanelWindowHandles: image->BlockCount() handles
    const DesktopWindow* simMainWindow; // SimMainWindow (its value may be none)
    const std::int32_t* sleepTimeMs;    // the profile's SleepTime; 0 or less: no pause
    // Each mouse step searches the panel windows again first (FindPanelWindows). False for
    // a module that keeps its windows itself: a mouse step uses the handle as it is.
    bool searchesBeforeMouseStep = true;
};

// Refreshes player.windowHandles: for each block whose caption is not empty (an empty one
// leaves its handle as it was), up to 5 searches 100 ms apart. While SimMainWindow is known:
// a docked panel ("FS98CHILD" child of the main window, found again by its class) with
// exactly the caption, else a floating one ("FS98FLOAT"); while it is none: any top-level
// window with exactly the caption. The window found, or none, becomes the block's handle.
void FindPanelWindows(const KeyMapPlayer& player);

// Replays slot slot (see above): true when at least one step was played, false for an
// empty slot or a slot number out of range (then nothing is sent, nothing paused, and the
// cursor not touched). Each mouse step searches the windows again first, unless the
// player's searchesBeforeMouseStep is false.
bool PlayKeyMapSlot(const KeyMapPlayer& player, int slot);

// Plays slot ten times; false at once, having played nothing, when the slot is empty.
bool PlayKeyMapSlotRepeat(const KeyMapPlayer& player, int slot);
