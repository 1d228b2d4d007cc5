// The display poll's radio item: the radio that DisplaySource names, first change wins.
#pragma once

#include "panel_record.h"
#include "radio_state.h"

#include <cstddef>
#include <cstdint>

// Reads the values of the radio DisplaySource names (1 to 9; any other value does
// nothing) in their fixed order; the first that differs from its cache is stored and
// answered into record (at most 8 characters). A failed read skips its value. record is
// left as it is when nothing changed.
void AnswerRadioDisplay(PanelRecord& record);

// ---- the radio step's pieces, for modules whose poll keeps caches of its own or reads one
// ---- item its own way; each answers into record and gives true when a value changed

constexpr std::uint16_t kSquawkOffset = 0x0354;

// Reads the BCD word at offset; when it differs from cache, stores it and answers prefix
// and its four digits.
bool AnswerBcdWord(PanelRecord& record, std::uint16_t offset, std::uint16_t& cache,
                   const char* prefix);

// COM1, COM2, NAV1 or NAV2 (source 1 to 4; other values give false): the active frequency,
// then the standby, against caches.
bool AnswerFrequencyItem(PanelRecord& record, std::int32_t source, RadioDisplayCaches& caches);

// DME radio (0 or 1; others give false): the identifier, the distance, then the speed as
// the panel shows them, against cache.
bool AnswerDmeItem(PanelRecord& record, int radio, DmeDisplayTexts& cache);

// The five ADF digits of a main and an extension word: the extension's thousands (bits
// 8-11), the main word's hundreds, tens and units, the extension's tenths (bits 0-3).
void AdfFrequencyText(std::uint16_t main, std::uint16_t extension, char out[6]);

// A DME distance in tenths of a mile as the panel shows it: "%05.1f" with the point dropped
// ("0123" for 12.3; from 1000 the first three digits and the point, "123." for 1234.5),
// "----" when negative. out gets at most size - 1 characters.
void DmeDistanceText(std::int16_t tenths, char* out, std::size_t size);

// A DME speed in tenths of a knot as the panel shows it: whole knots (toward zero) with
// "%03d", "---" when negative. out gets at most size - 1 characters.
void DmeSpeedText(std::int16_t tenths, char* out, std::size_t size);
