// The module INI convention: where the profile section comes from, and the yes-flag rule
// that the modules' switches (VOR_Beeper and the like) are read with.
#include "module_ini.h"
#include "scratch_dir.h"

#include "profile.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The relative path puts the INI file in the scratch directory that dir_ enters for the test.
constexpr char kIni[] = ".\\Tarvk.ini";

class ModuleIniTest : public ::testing::Test {
  protected:
    void SetUp() override { UiFakeReset(); }
    // For the life of each test, the working directory is a new empty directory.
    ScratchDir dir_;
};

TEST_F(ModuleIniTest, ProfileSectionIsAircraftFollowedByAtMostThreeCharacters) {
    // The module section's LastSelection of "1234" gives the profile section "Aircraft123", so the
    // values under "Aircraft1234" are never read.
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "1234", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft123", "Label", "from 123", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft1234", "Label", "from 1234", kIni));

    ModuleIni ini;
    ASSERT_TRUE(ModuleIniStart(ini, kIni, "Tarvk", "Kestov/Tarvik"));
    EXPECT_STREQ(ini.profileSection, "Aircraft123");
    char value[6];
    // A 6-byte buffer holds 5 characters and the terminator, so "from 123" comes back as "from "
    // with a length of 5.
    EXPECT_EQ(ModuleIniReadText(ini, "Label", value, sizeof value), 5);
    EXPECT_STREQ(value, "from "); // the buffer size limits the value
    // A missing key gives a length of 0 and an empty string, and no message box is shown.
    EXPECT_EQ(ModuleIniReadText(ini, "Missing", value, sizeof value), 0);
    EXPECT_STREQ(value, "");
    EXPECT_TRUE(UiFakeMessageBoxes().empty());
}

TEST_F(ModuleIniTest, MissingSelectionNamesTheFileAsGiven) {
    ModuleIni ini;
    // With no LastSelection, ModuleIniStart fails and shows one stop box that names the path
    // exactly as it was passed, not resolved.
    EXPECT_FALSE(ModuleIniStart(ini, kIni, "Tarvk", "Kestov/Tarvik"));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\Tarvk.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Tarvik");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
}

TEST_F(ModuleIniTest, LongPathsAreShownInFullAndNeverOverrun) {
    // The name is 306 characters long, which is more than ini.path can hold.
    const std::string longName = ".\\" + std::string(300, 'k') + ".ini";
    ModuleIni ini;
    EXPECT_FALSE(ModuleIniStart(ini, longName.c_str(), "K", "Kestov/Stovik"));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The message shows the path cut to sizeof ini.path - 1 characters, which is what fits the
    // buffer with its terminator.
    const std::string kept = longName.substr(0, sizeof ini.path - 1);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: " + kept);
}

struct YesFlagCase {
    const char* value; // null: the key is missing
    // The flag's value before the call, and the value expected after it.
    bool before;
    bool after;
};

TEST_F(ModuleIniTest, YesFlagRule) {
    // In this table, "y" or "yes" in any case and with surrounding blanks sets the flag, the other
    // non-empty texts clear it, and an empty or missing value leaves it as it was.
    const YesFlagCase cases[] = {
        {"y", false, true},  {"Yes", false, true}, {"YES", false, true},  {" yes ", false, true},
        {"no", true, false}, {"1", true, false},   {"true", true, false}, {"x", true, false},
        {"", true, true},    {"", false, false},   {nullptr, true, true}, {nullptr, false, false},
    };
    // A selection of "7" makes "Aircraft7" the profile section that the flags are written to.
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "7", kIni));
    ModuleIni ini;
    ASSERT_TRUE(ModuleIniStart(ini, kIni, "Tarvk", "Kestov/Tarvik"));
    int n = 0;
    for (const YesFlagCase& c : cases) {
        // Each case gets its own key, Flag1 to Flag12, so no case reads a value written for an
        // earlier one; for the missing cases the key is never written.
        const std::string key = "Flag" + std::to_string(++n);
        if (c.value) {
            ASSERT_TRUE(ProfileWriteText("Aircraft7", key.c_str(), c.value, kIni));
        }
        bool flag = c.before;
        ModuleIniReadYesFlag(ini, key.c_str(), flag);
        EXPECT_EQ(flag, c.after) << "value \"" << (c.value ? c.value : "(missing)") << "\", before "
                                 << c.before;
    }
}

} // namespace
