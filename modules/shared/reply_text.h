// Replies to the panel and the numbers behind them.
//
// A reply is at most 8 characters: every formatted reply is cut after its eighth character,
// whatever the value. Numbers from the panel are digit characters taken by their low four
// bits, so any text gives a number (0 to 15 per digit) and never an overflow. Numbers from
// the simulator that go through floating point are truncated toward zero into a range that
// holds them; NaN and values beyond the range give defined results.
#pragma once

#include "panel_record.h"

#include <cstdint>

#if defined(__GNUC__)
#define KSV2_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define KSV2_PRINTF_FORMAT(f, a)
#endif

// Formats the reply into record, cut after 8 characters and zero-filled behind them.
void ReplyFormat(PanelRecord& record, const char* format, ...) KSV2_PRINTF_FORMAT(2, 3);

// A panel digit: the low four bits of its character code.
inline int PanelDigit(char c) {
    return static_cast<unsigned char>(c) & 0x0F;
}

// A message tail (the record's text after its three-letter group) as a fixed text of five
// characters: those behind the tail's terminating zero read as zero, so a short record gives
// digits 0 and nothing behind its text is read.
struct MessageTail {
    char c[6];
};
MessageTail ReadMessageTail(const char* tail);

// The decimal number of count (at most 9) panel digits at text.
std::int32_t PanelNumber(const char* text, int count);

// The 16-bit BCD word of four panel digits d1 d2 d3 d4: d1*0x1000 + d2*0x100 + d3*0x10 + d4.
std::uint16_t PanelBcd4(const char* text);

// The four 4-bit groups of word, most significant first, each as the character 0x30 + the
// group's value; out gets 4 characters and a terminating zero.
void BcdText4(std::uint16_t word, char out[5]);

// value truncated toward zero; NaN gives 0, values beyond the type's range its nearest end.
std::int32_t TruncToInt32(double value);
std::int64_t TruncToInt64(double value);
