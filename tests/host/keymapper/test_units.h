// Units for the core's tests, built like the real mapper programs' descriptions: one with
// part dialogs over the Brisko image, one with slot buttons titled by their text over the
// Tarvik image, and one with named slots and the other Key Input ids over the CDU2 image.
#pragma once

#include "mapper_unit.h"

// Part-dialog unit (Brisko image): part buttons 1099 (dialog 137, ends on Esc, slots 1, 2, 7
// by 1005, 1006, 1087) and 1100 (dialog 138, only "OK", slot 73 by button id 3).
extern const MapperUnit kPartUnit;
constexpr int kCduPart = 1099, kCduDialog = 137, kAuxPart = 1100, kAuxDialog = 138;

// Slot-button unit (Tarvik image): 1139 slot 1 "Key for Gear-Up", 1168 slot 5 "Key for HDG
// Decrease", 1169 slot 35 "Key for NAV OFF"; rows with "Use Default Panel" boxes.
extern const MapperUnit kSlotUnit;

// Named-slot unit (CDU2 image): 1005 slot 0 "LSK_L1", 1062 slot 68 "KEY_CLR".
extern const MapperUnit kNamedUnit;
