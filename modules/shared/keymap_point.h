// The arithmetic of a played mouse step: scaling a recorded client point to the panel
// window's current size, and turning a screen point into absolute input coordinates.
//
// A point is recorded in the client coordinates of its panel window at the client size the
// key map keeps for that window. When the window has been resized since, the point is
// scaled by current size / recorded size in each direction (factors held as 32-bit floats,
// x := trunc(x * factor + 0.4)); at the recorded size it is left exactly as it is. A
// recorded size of 0 (a window that was never found while recording) or less gives no
// usable factor, so such a point is used as recorded.
//
// Every result is held within +-kPanelPointLimit, far beyond any screen, so that mapping it
// to the screen and normalising it can never overflow, whatever a key-map file holds.
#pragma once

#include <cstdint>

struct PanelPoint {
    std::int32_t x;
    std::int32_t y;
};

constexpr std::int32_t kPanelPointLimit = 1 << 24;

// point held within +-kPanelPointLimit in each coordinate.
PanelPoint ClampPanelPoint(PanelPoint point);

// point, recorded in a client area of recordedWidth x recordedHeight, for a client area
// that is now currentWidth x currentHeight (see above); clamped as ClampPanelPoint does.
PanelPoint ScalePanelPoint(PanelPoint point, std::int32_t recordedWidth,
                           std::int32_t recordedHeight, int currentWidth, int currentHeight);

// The absolute input coordinate of screen coordinate position on a screen of screenSize
// pixels in that direction (0 to 65535 spanning the screen): position * 65536 /
// screenSize, computed in 64 bits and rounded up, which the system maps back to exactly
// position (its mapping truncates); a screenSize below 1 counts as 1. The result is held
// within the 32-bit range.
std::int32_t AbsoluteInputCoordinate(std::int32_t position, int screenSize);
