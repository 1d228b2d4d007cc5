// The DME selection the radio stack's displays report (the distance and speed texts are
// the shared ones of radio_display.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace radio_stack {

// The reported DME selection of the selector value at 0x0378: its low byte 1 gives '1',
// 2 gives '2', anything else '0'.
char DmeSelectionOf(std::uint16_t selectorValue);

} // namespace radio_stack
