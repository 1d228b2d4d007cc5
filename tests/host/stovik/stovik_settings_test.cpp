// The Stovik knob settings read from the profile section of the module's INI file.
#include "stovik_settings.h"

#include "scratch_dir.h"

#include "profile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr char kIni[] = ".\\Stov.ini";

class StovikSettingsTest : public ::testing::Test {
  protected:
    // The constructor points ini_ at the same file and the same "Aircraft1" section that Write
    // fills, so every read sees the test's own keys.
    StovikSettingsTest() {
        std::strcpy(ini_.path, kIni);
        std::strcpy(ini_.profileSection, "Aircraft1");
    }
    void Write(const char* key, const char* value) {
        ASSERT_TRUE(ProfileWriteText("Aircraft1", key, value, kIni));
    }
    ScratchDir dir_;
    // Value-initialised, so the char arrays are zeroed before the constructor copies the path and
    // section into them.
    ModuleIni ini_ = {};
};

TEST_F(StovikSettingsTest, DefaultsWithoutKeys) {
    StovikSettings s;
    ReadStovikSettings(ini_, s);
    EXPECT_TRUE(s.attReversed);
    EXPECT_TRUE(s.baroReversed);
    EXPECT_TRUE(s.gyroReversed);
    // The heading knob is the only one that defaults to not reversed; all the others default to
    // reversed.
    EXPECT_FALSE(s.hdgReversed);
    EXPECT_TRUE(s.vor1Reversed);
    EXPECT_TRUE(s.vor2Reversed);
    EXPECT_TRUE(s.adfReversed);
    EXPECT_EQ(s.rotationDelta, 4);
}

TEST_F(StovikSettingsTest, EachKeySetsItsOwnKnob) {
    Write("ATT_Knob_Reverse", "No");
    Write("BARO_Knob_Reverse", "0");
    Write("GYRO_Knob_Reverse", "yes");
    Write("HDG_Knob_Reverse", "Y");
    Write("VOR1_Knob_Reverse", "n");
    Write("VOR2_Knob_Reverse", "Yes");
    Write("ADF_Knob_Reverse", "false");
    Write("Fast_Rotation_Delta", "7");
    StovikSettings s;
    ReadStovikSettings(ini_, s);
    EXPECT_FALSE(s.attReversed);
    EXPECT_FALSE(s.baroReversed);
    EXPECT_TRUE(s.gyroReversed);
    EXPECT_TRUE(s.hdgReversed);
    EXPECT_FALSE(s.vor1Reversed);
    EXPECT_TRUE(s.vor2Reversed);
    EXPECT_FALSE(s.adfReversed);
    EXPECT_EQ(s.rotationDelta, 7);
}

// A missing or empty key keeps what the last start-up read.
TEST_F(StovikSettingsTest, EmptyKeysKeepThePreviousValues) {
    // Keys that exist with empty text count as missing, so the values set before the read survive
    // it.
    Write("HDG_Knob_Reverse", "");
    Write("Fast_Rotation_Delta", "");
    StovikSettings s;
    s.hdgReversed = true;
    s.vor1Reversed = false;
    s.rotationDelta = 9;
    ReadStovikSettings(ini_, s);
    EXPECT_TRUE(s.hdgReversed);
    EXPECT_FALSE(s.vor1Reversed);
    EXPECT_EQ(s.rotationDelta, 9);
}

// From these cases, 1 to 10 are kept and anything else becomes 4, not the 6 the reader starts
// from. Leading digits count, so "3x" gives 3, and a leading space or '+' is accepted.
TEST_F(StovikSettingsTest, FastRotationDeltaOutOfRangeGivesFour) {
    const struct {
        const char* text;
        std::int16_t delta;
    } cases[] = {
        {"0", 4}, {"11", 4}, {"abc", 4}, {"-3", 4}, {"10", 10},
        {"1", 1}, {" 5", 5}, {"999", 4}, {"3x", 3}, {"+2", 2},
    };
    for (const auto& c : cases) {
        Write("Fast_Rotation_Delta", c.text);
        StovikSettings s;
        s.rotationDelta = 6;
        ReadStovikSettings(ini_, s);
        EXPECT_EQ(s.rotationDelta, c.delta) << '"' << c.text << '"';
    }
}

// The value is read with a 4-byte buffer: only its first three characters count.
TEST_F(StovikSettingsTest, FastRotationDeltaReadsThreeCharacters) {
    Write("Fast_Rotation_Delta", "0009");
    StovikSettings s;
    ReadStovikSettings(ini_, s);
    // "0009" is cut to "000", which parses to 0, falls outside 1 to 10, and gives 4.
    EXPECT_EQ(s.rotationDelta, 4); // "000"
}

TEST(StovikRotationDelta, KeepsTheLow16BitsOfTheInteger) {
    // 65541 is 65536 + 5, so only the low 16 bits (5) are kept. "-1" stays -1 because no bounding
    // is done here, and an empty or null text gives the fallback.
    EXPECT_EQ(ParseRotationDelta("65541", 3), 5);
    EXPECT_EQ(ParseRotationDelta("-1", 3), -1);
    EXPECT_EQ(ParseRotationDelta("", 3), 3);
    EXPECT_EQ(ParseRotationDelta(nullptr, 3), 3);
    EXPECT_EQ(BoundRotationDelta(ParseRotationDelta("65541", 3)), 5);
}

} // namespace
