// The CDU key matrix: the mode switch between the CDU map and the Radio map, the search for
// the active map's panel window, and the replay of one key's slot.
//
// A key is addressed by column 0..7 and row 0..8; its slot in ActiveKeyMap is column * 9 +
// row. Runs on the hub's dispatcher thread.
#pragma once

constexpr int kCduColumns = 8;
constexpr int kCduRows = 9;

// Slots with a fixed role in the key matrix.
constexpr int kCduModeSlot = 53;         // column 5, row 8: played on every mode message
constexpr int kCduKeyFrameSlot = 71;     // column 7, row 8: around key steps in CDU mode
constexpr int kCduWindowSearchSlot = 52; // column 5, row 7: an unreadable key in Radio mode

// The key-matrix handler behind Proc_FP_CMD: text is the message after "CDU" (writable,
// inside the caller's record): "ON", "OF" or a key address such as "R3C5". Sets text[0]
// to zero before it returns.
void HandleCduKeyMessage(char* text);

// Plays the slot of column and row in ActiveKeyMap through the shared player; true when at
// least one step was played, false for an empty slot or an address outside the matrix (then
// nothing is sent). Mouse steps go to CduPanelWindow as it is, never searched here.
bool PlayCduKeyMapSlot(int column, int row);

// Searches the panel window named by ActiveKeyMap's window block and sets CduPanelWindow
// (none after five failed tries 100 ms apart); an empty caption searches nothing and keeps
// CduPanelWindow as it is.
void FindCduPanelWindow();
