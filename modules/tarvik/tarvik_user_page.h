// The Tarvik unit's user page ("USR"): a command button, a rotary knob and six buttons.
//
// On the user page with its key map (PageMode 6) they play key-map slots; on the page
// without key map (PageMode 7) they steer the simulator's view. Each handler takes the
// message tail (the record's characters after "USR", writable, zero-terminated).
#pragma once

#include "panel_record.h"

// The user page's buttons in slot order ("BTN1" to "BTN5", "BTNX"): button i plays slot
// kUserFirstButtonSlot + 2i for '-' and the slot after it for '+'.
constexpr char kUserButtons[] = "12345X";
constexpr int kUserFirstButtonSlot = 50;

// The index (0 to 5) of a button character, or -1; the terminating zero is no button.
int UserButtonIndex(char c);

// PageMode 6. "CMD" with an empty slot answers "FUNUSR0" in record (written from the
// record's start) and switches PageMode to 7; otherwise record is left as it is.
void HandleUsrKeyCommand(char* tail, PanelRecord& record);

// HandleUsrKeyCommand for a module without simulator controls: an empty "ROT" slot does
// nothing.
void HandleUsrKeySlotsOnly(char* tail, PanelRecord& record);

// PageMode 7: the view control. No reply.
void HandleUsrViewCommand(char* tail);

// HandleUsrViewCommand as the dispatch calls a PageMode 7 handler; record stays empty.
void HandleUsrViewPage(char* tail, PanelRecord& record);
