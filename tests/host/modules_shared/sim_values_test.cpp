// The simulator's values as every module decodes and encodes them: the raw forms' edges
// (negative angles and altitudes, the full circle, words beyond 16 bits) and the
// simulator-version rule of the autopilot heading.
#include "sim_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(SimValues, LittleEndianLoadsAndStores) {
    const unsigned char word[8] = {0x34, 0x12, 0x78, 0x56, 0, 0, 0, 0};
    EXPECT_EQ(LoadLe16(word), 0x1234);
    EXPECT_EQ(LoadLe32(word), 0x56781234u);
    const unsigned char minusOne[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(LoadLeS64(minusOne), -1);
    const unsigned char lowest[8] = {0, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(LoadLeS64(lowest), std::numeric_limits<std::int64_t>::min());

    unsigned char bytes[4] = {};
    StoreLe16(bytes, 0xBEEF);
    EXPECT_EQ(bytes[0], 0xEF);
    EXPECT_EQ(bytes[1], 0xBE);
    StoreLe32(bytes, 0x01020304u);
    EXPECT_EQ(LoadLe32(bytes), 0x01020304u);
    EXPECT_EQ(bytes[0], 0x04);
}

TEST(SimValues, AircraftValuesTruncateTowardZero) {
    EXPECT_EQ(AngleDegrees(0x40000000), 90);
    EXPECT_EQ(AngleDegrees(-0x40000000), -90);
    EXPECT_EQ(AngleDegrees(std::numeric_limits<std::int32_t>::max()), 179);
    EXPECT_EQ(AngleDegrees(std::numeric_limits<std::int32_t>::min()), -180);
    EXPECT_EQ(AngleDegrees(-1), 0);

    // 910 / 65536 of a circle is 4.99 degrees: 4 whole ones, taken off the true heading.
    EXPECT_EQ(MagneticHeadingDegrees(0x40000000, 910), 86);
    EXPECT_EQ(MagneticHeadingDegrees(0x40000000, -910), 94);
    EXPECT_EQ(MagneticHeadingDegrees(0, 910), -4); // the displays wrap it themselves

    EXPECT_EQ(IndicatedAirspeedKnots(250 * 128 + 127), 250);
    EXPECT_EQ(IndicatedAirspeedKnots(-129), -1);

    const std::int64_t metre = std::int64_t{1} << 32;
    EXPECT_EQ(AltitudeHundredsFeet(1000 * metre), 33); // 3280 feet
    EXPECT_EQ(AltitudeHundredsFeet(-1000 * metre), -32);
    EXPECT_EQ(AltitudeHundredsFeet(0), 0);
}

TEST(SimValues, AutopilotWordsReadBackWithTheSimulatorVersionRule) {
    EXPECT_EQ(ApHeadingDegrees(32767, 0), 180); // 179.997 rounded
    EXPECT_EQ(ApHeadingDegrees(32767, kHeadingTruncatingSimVersion), 179);
    EXPECT_EQ(ApHeadingDegrees(65535, 0), 360);
    EXPECT_EQ(ApHeadingDegrees(0, kHeadingTruncatingSimVersion), 0);

    EXPECT_EQ(ApAltitudeFeet(1000u * 65536u), 3281u); // 3280.84 rounded
    EXPECT_EQ(ApAltitudeFeet(0xFFFFFFFFu), 215013u);
    EXPECT_EQ(AltimeterHundredthsInch(16212), 2992); // 1013.25 millibars
    EXPECT_EQ(AltimeterHundredthsInch(0x4000), 3024);
}

TEST(SimValues, PanelNumbersBecomeTheWordsWritten) {
    EXPECT_EQ(ApHeadingWord(90, 0), 16383);
    EXPECT_EQ(ApHeadingWord(90, kHeadingTruncatingSimVersion), 16565); // one degree ahead
    EXPECT_EQ(ApHeadingWord(466, 0), 19295); // beyond the word: its low 16 bits

    EXPECT_EQ(ApAltitudeWord(10000), 199753721u);
    EXPECT_EQ(ApAltitudeWord(-1000), 4274991924u); // the low 32 bits of a negative one

    EXPECT_EQ(AltimeterWord(2992), 16212);
    EXPECT_EQ(AltimeterHundredthsInch(AltimeterWord(2992)), 2992);

    const AdfWords adf = AdfWordsFromPanel("13505"); // 1350.5 kHz
    EXPECT_EQ(adf.main, 0x0350);
    EXPECT_EQ(adf.extension, 0x0105);
    const AdfWords high = AdfWordsFromPanel("0????"); // digits are their low four bits
    EXPECT_EQ(high.main, 0x0FFF);
    EXPECT_EQ(high.extension, 0x000F);
}

} // namespace
