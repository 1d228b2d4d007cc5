// The arithmetic of a played mouse step: scaling a recorded point to the window's current
// client size, and absolute input coordinates that land on the intended pixel.
#include "keymap_point.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ScaleCase {
    const char* name;
    PanelPoint point;
    std::int32_t recordedWidth, recordedHeight;
    int width, height;
    PanelPoint want;
};

TEST(ScalePanelPointTest, Cases) {
    const ScaleCase cases[] = {
        // 800 x 600 now 1000 x 600: x := trunc(1.25 x + 0.4), y := trunc(y + 0.4).
        {"wider", {400, 300}, 800, 600, 1000, 600, {500, 300}},
        {"wider, odd x", {401, 7}, 800, 600, 1000, 600, {501, 7}},
        {"wider, rounding term", {3, 1}, 800, 600, 1000, 600, {4, 1}}, // 3.75 + 0.4
        // Negative points truncate toward zero, and one factor not 1 scales both.
        {"wider, negative", {-3, -3}, 800, 600, 1000, 600, {-3, -2}},
        {"smaller", {333, 600}, 1000, 750, 800, 600, {266, 480}},
        // At the recorded size nothing changes, negative coordinates included.
        {"recorded size", {-3, -3}, 800, 600, 800, 600, {-3, -3}},
        {"recorded size, far", {4000, -9000}, 800, 600, 800, 600, {4000, -9000}},
        // No usable scale factor: the point as recorded.
        {"recorded width 0", {400, 300}, 0, 600, 1000, 600, {400, 300}},
        {"recorded height 0", {400, 300}, 800, 0, 1000, 600, {400, 300}},
        {"recorded size 0 x 0", {-5, 5}, 0, 0, 1000, 600, {-5, 5}},
        {"negative recorded width", {400, 300}, -800, 600, 1000, 600, {400, 300}},
        // Whatever a file holds, the result stays within the point limit.
        // (held first, then scaled: y by 1.0 with the rounding term)
        {"huge point, scaled",
         {kMax, kMin},
         800,
         600,
         1000,
         600,
         {kPanelPointLimit, -kPanelPointLimit + 1}},
        {"huge point, unscaled",
         {kMin, kMax},
         800,
         600,
         800,
         600,
         {-kPanelPointLimit, kPanelPointLimit}},
        {"huge factor", {1000, 1000}, 1, 1, kMax, kMax, {kPanelPointLimit, kPanelPointLimit}},
        {"window now 0 x 0", {400, 300}, 800, 600, 0, 0, {0, 0}},
    };
    for (const ScaleCase& c : cases) {
        const PanelPoint got =
            ScalePanelPoint(c.point, c.recordedWidth, c.recordedHeight, c.width, c.height);
        EXPECT_EQ(got.x, c.want.x) << c.name;
        EXPECT_EQ(got.y, c.want.y) << c.name;
    }
}

// The system maps an absolute coordinate back to a pixel by truncation, over 65536 (as
// Windows does) or 65535 (as Wine does); every pixel of every screen width comes back as
// itself either way.
TEST(AbsoluteInputCoordinateTest, EveryPixelMapsBackToItself) {
    for (int size : {640, 768, 800, 1024, 1080, 1280, 1366, 1920, 2560, 3840}) {
        int wrong = 0;
        for (std::int32_t x = 0; x < size; ++x) {
            const std::int64_t dx = AbsoluteInputCoordinate(x, size);
            wrong += (dx * size) / 65536 != x ? 1 : 0;
            wrong += (dx * size) / 65535 != x ? 1 : 0;
            wrong += dx < 0 || dx > 65535 ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << "screen size " << size;
    }
}

TEST(AbsoluteInputCoordinateTest, NeverOverflowsAndNeverDividesByZero) {
    struct Case {
        std::int32_t position;
        int size;
        std::int32_t want;
    };
    const Case cases[] = {
        {0, 1280, 0},
        {-1, 1024, -64},         // a point left of the primary screen stays left of it
        {-100, 1280, -5120},     // -100 * 65536 / 1280 exactly
        {100000, 1280, 5120000}, // 100000 * 65536 needs more than 32 bits
        {kMax, 1280, kMax},      // held within 32 bits
        {kMax, 1, kMax},
        {kMin, 1, kMin},
        {100, 0, 6553600}, // no screen size known: counted as 1 pixel
        {100, -5, 6553600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbsoluteInputCoordinate(c.position, c.size), c.want)
            << c.position << " on " << c.size;
}

} // namespace
