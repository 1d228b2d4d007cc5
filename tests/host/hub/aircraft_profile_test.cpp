// Reading aircraft profiles: the buffer limits, flags and integer values of the keys.
#include "aircraft_profile.h"
#include "scratch_dir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each Read writes the section under [Aircraft1] into a scratch Tarvk.ini and reads profile 1 from
// it.
class ProfileFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(dir.Path().empty()) << "cannot make a scratch folder"; }
    AircraftProfile Read(const std::string& section) {
        dir.WriteFile("Tarvk.ini", "[Aircraft1]\n" + section);
        AircraftProfile profile;
        std::memset(&profile, 'Z', sizeof profile); // reading replaces whatever was there
        ReadAircraftProfileKeys(1, path.c_str(), profile);
        return profile;
    }
    // dir must be declared before path: members are initialised in declaration order, and path's
    // initialiser calls dir.Path.
    ScratchDir dir{"ksv2-profile", ScratchDir::kStay};
    std::string path = dir.Path("Tarvk.ini");
};

TEST_F(ProfileFile, EveryKeyIsCutToItsBuffer) {
    std::string module258(258, 'm'), module300(300, 'x');
    // Values longer than their buffers: Module fits at 258 characters, KeyMap1 is 300, and the
    // short keys exceed 6, 14 and 3 characters.
    AircraftProfile p = Read("Module=" + module258 + "\nKeyMap1=" + module300 +
                             "\nSleepTime=12345678\nUpdateTime=1234567890123456\n"
                             "SPD=2500\nHDG=090\nALT=35000\nFastRotate=TrueValue\n");
    EXPECT_EQ(std::string(p.module), module258);
    // Both long keys hold 258 characters, so the 300-character value keeps only its first 258.
    EXPECT_EQ(std::string(p.keyMap1), module300.substr(0, 258));
    EXPECT_STREQ(p.sleepTime, "123456");
    EXPECT_STREQ(p.updateTime, "12345678901234");
    EXPECT_STREQ(p.spd, "250");
    EXPECT_STREQ(p.hdg, "090");
    EXPECT_STREQ(p.alt, "350");
    // TrueValue counts as true because only its first letter is checked.
    EXPECT_TRUE(p.fastRotate);
    EXPECT_STREQ(p.moduleEx, "") << "a missing key reads as empty";
    EXPECT_STREQ(p.keyMap2, "");
}

// Case does not matter, but "yes", "1" and a leading space do not start with t, so they read as
// false.
TEST_F(ProfileFile, FastRotateIsOnlyTrueByItsFirstLetter) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"true", true}, {"True", true}, {"t", true}, {"TRUE", true},
                 {"yes", false}, {"1", false},   {"", false}, {" false", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Read(std::string("FastRotate=") + c.value + "\n").fastRotate, c.on) << c.value;
}

// Negatives become -1, text that is not a number 0, leading spaces and trailing text are skipped,
// a plus sign is allowed, and overflow stops at 2147483647.
TEST(PollInterval, FromUpdateTime) {
    const struct {
        const char* updateTime;
        std::int32_t interval;
    } cases[] = {{"", 0},    {"250", 250},    {"-250", -1}, {"-1", -1},
                 {"0", 0},   {" 100ms", 100}, {"abc", 0},   {"99999999999999", 2147483647},
                 {"+40", 40}};
    for (const auto& c : cases)
        EXPECT_EQ(PollIntervalFromUpdateTime(c.updateTime), c.interval) << c.updateTime;
}

TEST(PanelIniPath, FormedFromTheTypeAndCutToItsBuffer) {
    char path[kPanelIniPathSize];
    FormPanelIniPath("Tarvk", path);
    // In C++ source the backslash is doubled; the path itself is .\Tarvk.ini.
    EXPECT_STREQ(path, ".\\Tarvk.ini");
    FormPanelIniPath(std::string(100, 'x').c_str(), path);
    // A 100-character type is cut to fill the buffer, leaving room for the terminator.
    EXPECT_EQ(std::strlen(path), static_cast<std::size_t>(kPanelIniPathSize - 1));
}

} // namespace
