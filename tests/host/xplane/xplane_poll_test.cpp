// The X-Plane hub's poll interval from a profile's UpdateTime.
#include "aircraft_profile.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an UpdateTime text with its expected interval: zero, empty or unparsable text and
// values under 300 give 300, the negatives -5 and -1 give -1, and a number past the int32 range
// clamps to 2147483647.
TEST(XplanePollInterval, FromUpdateTime) {
    const struct {
        const char* updateTime;
        std::int32_t interval;
    } cases[] = {{"100", 300}, {"-5", -1},     {"", 300},      {"0", 300},
                 {"299", 300}, {"300", 300},   {"301", 301},   {"-1", -1},
                 {"abc", 300}, {"1000", 1000}, {" 50ms", 300}, {"99999999999999", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(PollIntervalFromUpdateTime(c.updateTime, kXplmMinPollMs), c.interval)
            << c.updateTime;
}

} // namespace
