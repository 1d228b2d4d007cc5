// The Tarvik module's ways to act on the simulator: its key-map slots and simulator
// controls, bound to the module's own key map, windows, sleep time and link.
//
// The message handlers look a button up in the key map first (PlayKeyMapSlot) and fall back
// to their built-in action only when its slot is empty; a built-in action is mostly an
// FSUIPC write through SimRequest or a simulator control (SendSimControl).
#pragma once

#include "keymap_player.h"

#include <cstdint>

// The Tarvik key map as the shared player sees it.
extern const KeyMapPlayer kTarvikPlayer;

// Refreshes PanelWindowHandles from the key map's three captions.
void FindPanelWindows();

// Replays Tarvik slot slot; true when it was played, false for an empty slot. A filled
// slot that the deliverable refuses to play now (kTarvikVariant.slotPlayAllowed) is
// skipped and gives true: it is handled, and no built-in action replaces it.
bool PlayKeyMapSlot(int slot);

// Replays slot ten times (a fast knob step); false, having played nothing, for an empty
// slot; a refused filled slot as PlayKeyMapSlot.
bool PlayKeyMapSlotRepeat(int slot);

// Sends simulator control control (parameter 0) and pauses 1 ms.
void SendSimControl(std::uint32_t control);
