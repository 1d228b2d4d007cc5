// The CDU2's named keys: each key message plays one slot of the key map.
#pragma once

#include "panel_record.h"

// No slot: the record is not a key message of the CDU2.
constexpr int kCdu2NoSlot = -1;

// The key-map slot of the key message in record ("LSKL1", "FUN26", "KEYCLR"), or
// kCdu2NoSlot. Only the characters the key needs are looked at; a longer record with the
// same beginning is the same key.
int Cdu2KeySlot(const PanelRecord& record);

// Plays the slot of the key message in record through the key map; a record that is no
// key message, or whose slot is empty, does nothing.
void HandleCduKeyCommand(const PanelRecord& record);
