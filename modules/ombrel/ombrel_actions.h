// The Ombrel module's ways to act on the simulator: its key-map slots and simulator
// controls, bound to the module's own key map, windows, sleep time and link.
//
// The message handlers look a control up in the key map first (PlayKeyMapSlot) and fall
// back to their built-in action only when its slot is empty; a built-in action is mostly an
// FSUIPC write through SimRequest or a simulator control (SendSimControl).
#pragma once

#include "keymap_player.h"

#include <cstdint>

// The Ombrel key map as the shared player sees it.
extern const KeyMapPlayer kOmbrelPlayer;

// Refreshes PanelWindowHandles from the key map's three captions.
void FindPanelWindows();

// Replays Ombrel slot slot; true when it was played, false for an empty slot.
bool PlayKeyMapSlot(int slot);

// Replays slot ten times (a fast knob step); false, having played nothing, for an empty
// slot.
bool PlayKeyMapSlotRepeat(int slot);

// Sends simulator control control (parameter 0); no pause afterwards.
void SendSimControl(std::uint32_t control);
