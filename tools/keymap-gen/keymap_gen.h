// keymap-gen: builds a key-map file from a description on the command line, for the
// samples and the tests (a key-map file is binary; nobody should have to write one by hand).
//
//   keymap-gen FILE [--unit NAME] ITEM...
//
// Items, in any order (a later one replaces what an earlier one set):
//   window BLOCK "CAPTION" WIDTH HEIGHT docked|floating
//                         a panel window block: its caption and its recorded client size
//   default-panel BLOCK   Tarvik: ticks the block's "Use Default Panel"
//   slot SLOT STEP...     the slot's macro, one to six steps
//
// BLOCK is a number from 0 or the block's name in the unit ("AP/C", "AP/M", "User" for the
// Tarvik); SLOT a slot number. Steps:
//   key:VK:SCAN[:ext]     a key stroke (virtual-key code 1-254, scan code 0-255; ext for an
//                         extended key), e.g. key:0x5A:0x2C
//   click:X:Y  dblclick:X:Y  rclick:X:Y  wheelup:X:Y  wheeldown:X:Y  move:X:Y
//                         a mouse action at the point (X, Y) in the client coordinates of
//                         the slot's panel window at its recorded size
// Numbers are decimal or 0x hex; X and Y may be negative. The unit is "Tarvik" unless
// --unit names another ("Ombrel", "Brisko", "SmallBrisko", "CDU2", "CDU"; case and blanks
// do not count). Everything not described stays zero.
#pragma once

#include "keymap_image.h"

#include <string>
#include <vector>

// What the command line asks for: the file to write and its image.
struct KeyMapGenJob {
    std::string path;
    KeyMapImage image{KeyMapUnit::Tarvik};
};

// Builds job from the arguments (without the program's name). False with a message for
// the user in *error when an argument is wrong; nothing is written here.
bool ParseKeyMapGenArgs(const std::vector<std::string>& args, KeyMapGenJob* job,
                        std::string* error);

// Writes the image to job.path: exactly the unit's size. False with the reason in *error.
bool WriteKeyMapGenFile(const KeyMapGenJob& job, std::string* error);

// The usage text printed with --help and after a wrong argument.
const char* KeyMapGenUsage();
