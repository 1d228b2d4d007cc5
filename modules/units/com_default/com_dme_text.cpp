// The DME texts of the radio stack's displays (see com_dme_text.h).
#include "com_dme_text.h"

#include <cstdio>

namespace radio_stack {

char DmeSelectionOf(std::uint16_t selectorValue) {
    switch (selectorValue & 0xFF) {
    case 1:
        return '1';
    case 2:
        return '2';
    default:
        return '0';
    }
}

void DmeDistanceText(std::int16_t tenths, char* out, std::size_t size) {
    if (size == 0)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%05.1f", tenths / 10.0);
    if (text[0] == '-') {
        std::snprintf(out, size, "----");
        return;
    }
    // "012.3": the fifth character takes the fourth place and the text ends there. From
    // 1000 nm on the point is the fifth character and stays ("123." for 1234.5).
    text[3] = text[4];
    text[4] = '\0';
    std::snprintf(out, size, "%s", text);
}

void DmeSpeedText(std::int16_t tenths, char* out, std::size_t size) {
    if (size == 0)
        return;
    const int knots = tenths / 10; // toward zero: -0.9 kn reads 000
    if (knots < 0)
        std::snprintf(out, size, "---");
    else
        std::snprintf(out, size, "%03d", knots);
}

} // namespace radio_stack
