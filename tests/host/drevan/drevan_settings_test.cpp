// The Drevan profile settings: each key's text against the value the module works with.
#include "drevan_settings.h"

#include "scratch_dir.h"

#include "profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// ParseCentre accepts a leading sign and stops at the first non-digit, so "+900", "0900" and
// "900x" all give 900. Anything outside 400..1200, unreadable text, and numbers too large for 32
// bits all fall back to 800. For example, "-900" parses but is below 400, and "1201" is one past
// the top.
TEST(DrevanSettingsParse, CentreAcceptsOnly400To1200) {
    const std::pair<const char*, std::int32_t> cases[] = {{"400", 400},
                                                          {"1200", 1200},
                                                          {"800", 800},
                                                          {"1000", 1000},
                                                          {"399", 800},
                                                          {"1201", 800},
                                                          {"1300", 800},
                                                          {"350", 800},
                                                          {"", 800},
                                                          {"abc", 800},
                                                          {"-900", 800},
                                                          {"+900", 900},
                                                          {"900x", 900},
                                                          {"0900", 900},
                                                          {"99999999999999999999", 800},
                                                          {"-99999999999999999999", 800}};
    // The text is quoted in the failure message so that the empty-string case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ParseCentre(c.first), c.second) << '"' << c.first << '"';
    // Null text, as for a key with no value, gives the same 800 default as unreadable text.
    EXPECT_EQ(ParseCentre(nullptr), 800);
}

// The neutral count is held at 1 or more: "0", "-3" and text that does not parse all give 1. A
// value past the 32-bit range saturates to INT_MAX instead of wrapping.
TEST(DrevanSettingsParse, NeutralCountIsOneOrMore) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1", 1}, {"5", 5}, {"0", 1}, {"-3", 1}, {"", 1}, {"x", 1}, {"99999999999", INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseNeutralCount(c.first), c.second) << '"' << c.first << '"';
}

// Gains below 1 become 1.0, and so do negative, NaN, unparsable and underflowing text such as
// "1e-50". Each expected value is a float literal, so "1.1" must equal 1.1f, the single-precision
// rounding, not the double.
TEST(DrevanSettingsParse, GainIsOneOrMoreInSinglePrecision) {
    const std::pair<const char*, float> cases[] = {{"1.0", 1.0f},   {"2.5", 2.5f}, {"0.5", 1.0f},
                                                   {"0.999", 1.0f}, {"-2", 1.0f},  {"", 1.0f},
                                                   {"abc", 1.0f},   {"3", 3.0f},   {"1.1", 1.1f},
                                                   {"2.5x", 2.5f},  {"nan", 1.0f}, {"1e-50", 1.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseGain(c.first), c.second) << '"' << c.first << '"';
    EXPECT_EQ(ParseGain(nullptr), 1.0f);
    // Beyond the single range: infinity, never an out-of-range conversion.
    EXPECT_TRUE(std::isinf(ParseGain("1e99")));
    EXPECT_TRUE(std::isinf(ParseGain("inf")));
}

// Only the first character matters: a leading '1' means reversed, so "1000" and "1xyz" are true
// while "900", "0", "yes", empty and null are false.
TEST(DrevanSettingsParse, ReversedByALeadingOne) {
    EXPECT_TRUE(ParseReversed("1"));
    EXPECT_TRUE(ParseReversed("1000"));
    EXPECT_TRUE(ParseReversed("1xyz"));
    EXPECT_FALSE(ParseReversed("0"));
    EXPECT_FALSE(ParseReversed("900"));
    EXPECT_FALSE(ParseReversed("yes"));
    EXPECT_FALSE(ParseReversed(""));
    EXPECT_FALSE(ParseReversed(nullptr));
}

// The struct is zero-initialised, so every field other than the path and the section is zero.
// snprintf bounds each copy by its array's size.
ModuleIni ProfileOne() {
    ModuleIni ini = {};
    std::snprintf(ini.path, sizeof ini.path, ".\\Drevn.ini");
    std::snprintf(ini.profileSection, sizeof ini.profileSection, "Aircraft1");
    return ini;
}

// Every key by its name, from the profile section only; the directions of bank and
// heading from their centres' texts, even when the centre itself is replaced.
TEST(DrevanSettingsRead, ReadsEveryKeyOfTheProfile) {
    // ScratchDir gives a fresh directory, so the relative ".\Drevn.ini" starts empty and is
    // written there.
    ScratchDir dir;
    const std::pair<const char*, const char*> keys[] = {
        {"Ctr_Pitch", "700"},  {"Ctr_Bank", "1300"}, {"Ctr_Hdg", "1100"},  {"Hdg_Neutral_Cnt", "4"},
        {"Mult_Pitch", "1.5"}, {"Mult_Bank", "2"},   {"Mult_Hdg", "3.25"}, {"Rev_Pitch", "1"}};
    for (const auto& key : keys)
        ASSERT_TRUE(ProfileWriteText("Aircraft1", key.first, key.second, ".\\Drevn.ini"));
    // This key is in another section; pitchCentre must come out 700, not 500.
    ASSERT_TRUE(ProfileWriteText("Aircraft2", "Ctr_Pitch", "500", ".\\Drevn.ini"));

    DrevanSettings s;
    ReadDrevanSettings(ProfileOne(), s);
    EXPECT_EQ(s.pitchCentre, 700);
    // "1300" is out of range, so the centre falls back to 800. bankReversed is still true because
    // that text starts with '1'.
    EXPECT_EQ(s.bankCentre, 800);
    EXPECT_EQ(s.headingCentre, 1100);
    EXPECT_EQ(s.headingNeutralCount, 4);
    EXPECT_EQ(s.pitchGain, 1.5f);
    EXPECT_EQ(s.bankGain, 2.0f);
    EXPECT_EQ(s.headingGain, 3.25f);
    EXPECT_TRUE(s.pitchReversed);
    EXPECT_TRUE(s.bankReversed);
    // Heading's direction comes from "1100" and pitch's from Rev_Pitch "1", so all three are true.
    EXPECT_TRUE(s.headingReversed);
}

// A start-up reads every key again: a profile without keys gives the defaults, even after
// one that set them all.
TEST(DrevanSettingsRead, MissingKeysGiveTheDefaults) {
    ScratchDir dir;
    // Every field is preset to a non-default value, so each expected default proves that field was
    // overwritten, not left as it was.
    DrevanSettings s;
    s.pitchCentre = 1000;
    s.bankCentre = 1000;
    s.headingCentre = 1000;
    s.headingNeutralCount = 9;
    s.pitchGain = s.bankGain = s.headingGain = 4.0f;
    s.pitchReversed = s.bankReversed = s.headingReversed = true;
    ReadDrevanSettings(ProfileOne(), s);
    EXPECT_EQ(s.pitchCentre, 800);
    EXPECT_EQ(s.bankCentre, 800);
    EXPECT_EQ(s.headingCentre, 800);
    EXPECT_EQ(s.headingNeutralCount, 1);
    EXPECT_EQ(s.pitchGain, 1.0f);
    EXPECT_EQ(s.bankGain, 1.0f);
    EXPECT_EQ(s.headingGain, 1.0f);
    EXPECT_FALSE(s.pitchReversed);
    EXPECT_FALSE(s.bankReversed);
    EXPECT_FALSE(s.headingReversed);
}

} // namespace
