// The DME texts of the radio stack's displays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace radio_stack {

// The reported DME selection of the selector value at 0x0378: its low byte 1 gives '1',
// 2 gives '2', anything else '0'.
char DmeSelectionOf(std::uint16_t selectorValue);

// The four-character distance text of tenths of a nautical mile: the distance formatted
// "%05.1f" with its decimal point dropped ("0123" for 12.3), "----" for a negative one.
// out gets at most size - 1 characters.
void DmeDistanceText(std::int16_t tenths, char* out, std::size_t size);

// The speed text of tenths of a knot: whole knots (truncated toward zero) as "%03d",
// "---" for a negative speed.
void DmeSpeedText(std::int16_t tenths, char* out, std::size_t size);

} // namespace radio_stack
