// Scaling of recorded points and absolute input coordinates (keymap_point.h).
#include "keymap_point.h"

#include <cstdint>
#include <limits>

namespace {

std::int32_t Clamp(std::int64_t v, std::int64_t low, std::int64_t high) {
    return static_cast<std::int32_t>(v < low ? low : v > high ? high : v);
}

std::int32_t ClampCoordinate(std::int64_t v) {
    return Clamp(v, -kPanelPointLimit, kPanelPointLimit);
}

// trunc(v * factor + 0.4): the product in single precision, as the factor is held, the
// rounding term added in double; truncated toward zero within the point limit.
std::int32_t Scale(std::int32_t v, float factor) {
    const double scaled = static_cast<double>(static_cast<float>(v) * factor) + 0.4;
    if (!(scaled > -kPanelPointLimit)) // also catches a NaN
        return -kPanelPointLimit;
    if (scaled > kPanelPointLimit)
        return kPanelPointLimit;
    return static_cast<std::int32_t>(scaled);
}

} // namespace

PanelPoint ClampPanelPoint(PanelPoint point) {
    return PanelPoint{ClampCoordinate(point.x), ClampCoordinate(point.y)};
}

PanelPoint ScalePanelPoint(PanelPoint point, std::int32_t recordedWidth,
                           std::int32_t recordedHeight, int currentWidth, int currentHeight) {
    point = ClampPanelPoint(point);
    // A window never found while recording kept a size of 0: there is nothing to scale by.
    if (recordedWidth <= 0 || recordedHeight <= 0)
        return point;
    const float rx = static_cast<float>(currentWidth) / static_cast<float>(recordedWidth);
    const float ry = static_cast<float>(currentHeight) / static_cast<float>(recordedHeight);
    if (rx == 1.0f && ry == 1.0f)
        return point;
    return PanelPoint{Scale(point.x, rx), Scale(point.y, ry)};
}

std::int32_t AbsoluteInputCoordinate(std::int32_t position, int screenSize) {
    const std::int64_t size = screenSize < 1 ? 1 : screenSize;
    const std::int64_t scaled = static_cast<std::int64_t>(position) * 65536;
    // Division truncates toward zero, which rounds a negative quotient up already.
    std::int64_t q = scaled / size;
    if (scaled > 0 && scaled % size != 0)
        ++q;
    return Clamp(q, std::numeric_limits<std::int32_t>::min(),
                 std::numeric_limits<std::int32_t>::max());
}
