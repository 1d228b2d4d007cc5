// Reply texts and number conversions: replies never longer than 8 characters, panel digits
// from any character, and float conversions defined for every value.
#include "reply_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(ReplyText, FormatsAreCutAfterEightCharacters) {
    PanelRecord record;
    std::memset(record.text, 'x', sizeof record.text);
    ReplyFormat(record, "ALT%05d", 123456);
    EXPECT_STREQ(record.text, "ALT12345");
    ReplyFormat(record, "TRM%+04d", -5);
    EXPECT_STREQ(record.text, "TRM-005");
    // Zero-filled behind a short text.
    for (std::size_t i = 7; i < sizeof record.text; ++i)
        EXPECT_EQ(record.text[i], '\0');

    // The formats the displays use, as the Windows runtime's formatting gives them too.
    ReplyFormat(record, "GEA+%03lld", 100LL);
    EXPECT_STREQ(record.text, "GEA+100");
    ReplyFormat(record, "DSP4 %02d%%", 98);
    EXPECT_STREQ(record.text, "DSP4 98%");
    char distance[16];
    std::snprintf(distance, sizeof distance, "%05.1f", 12.3);
    EXPECT_STREQ(distance, "012.3");
}

TEST(ReplyText, PanelDigitsAreTheirLowFourBits) {
    EXPECT_EQ(PanelNumber("090", 3), 90);
    EXPECT_EQ(PanelNumber("?::", 3), 15 * 100 + 10 * 10 + 10);
    EXPECT_EQ(PanelNumber("\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 12),
              1666666665); // nine digits at most
    EXPECT_EQ(PanelBcd4("1895"), 0x1895);
    EXPECT_EQ(PanelBcd4("????"), 0xFFFF);
    char text[5];
    BcdText4(0x1895, text);
    EXPECT_STREQ(text, "1895");
    BcdText4(0xA0F1, text); // groups above 9 come out as the characters after '9'
    EXPECT_STREQ(text, ":0?1");
}

TEST(ReplyText, TruncationIsDefinedForEveryValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t as32;
        std::int64_t as64;
    } cases[] = {
        {16383.75, 16383, 16383},
        {-175.9, -175, -175},
        {std::nan(""), 0, 0},
        {inf, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
        {3.0e9, INT32_MAX, 3000000000},
        {-3.0e9, INT32_MIN, -3000000000},
        {2147483647.9, INT32_MAX, 2147483647},
        {1e19, INT32_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncToInt32(c.value), c.as32);
        EXPECT_EQ(TruncToInt64(c.value), c.as64);
    }
}

} // namespace
