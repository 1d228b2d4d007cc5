// The input records a played key-map step turns into, and their sending.
//
// A key step is pressed with its own flags and released with the key-up flag plus its
// extended-key flag: a release without the extended flag would release a different key
// (the left Ctrl for the right one, a keypad key for an arrow key) and leave the pressed
// one down. A mouse step becomes zero to four mouse records at one absolute point, each
// with the move and absolute flags.
//
// The system may refuse a record (it inserts none); the record is then tried again after
// 100 ms, at most kInputRetries times, and given up after that.
#pragma once

#include "desktop.h"
#include "keymap_image.h"

#include <cstdint>

constexpr int kInputRetries = 3;
constexpr std::uint32_t kInputRetryPauseMs = 100;

// The key press of key step step: its virtual key (low 16 bits of code), its scan code (low
// 16 bits of a) and its flags b as they are.
DesktopInput KeyPressInput(const KeyMapStep& step);

// The key release of key step step: the same key, flags key-up plus b's extended-key flag.
DesktopInput KeyReleaseInput(const KeyMapStep& step);

// The mouse records of mouseCode at absolute coordinates (dx, dy), in order, into records
// (room for 4); returns how many: left click 2, double click 4, right click 2, wheel up or
// down 1 (+120 or -120), any other code (move only included) 0.
int MouseStepInputs(std::uint32_t mouseCode, std::int32_t dx, std::int32_t dy,
                    DesktopInput records[4]);

// Sends one record, trying a refused one again as described above; true once inserted.
bool SendInputRecord(const DesktopInput& record);
