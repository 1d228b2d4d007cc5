// KSV2_COM_Test through the exports of the built module library, loaded as a hub loads it,
// with the INI file in a scratch working directory, the in-memory desktop and the headless
// ui's message-box log.
#include "com_test_cases.h"
#include "module_library_test.h"

#include "desktop_fake.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\COM.ini";

class ComTestModule : public ModuleLibraryTest {
  protected:
    void SetUp() override {
        ModuleLibraryTest::SetUp();
        // A fresh load for every test: the module's state is what a hub finds after loading.
        Load(KSV2_COM_TEST_MODULE);
    }

    bool Init() { return module_.init("", "", 0, false); }
};

TEST_F(ComTestModule, AnswersEveryButtonWithItsTestPattern) {
    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", kIni));
    ASSERT_TRUE(Init());
    for (const ComTestCase& c : kComTestCases)
        EXPECT_EQ(Reply(c.record), c.reply) << "record \"" << c.record << "\"";
}

TEST_F(ComTestModule, AnswersNothingUntilItHasStarted) {
    EXPECT_EQ(Reply("COM1ON"), "");
    EXPECT_EQ(Reply("APLHDG"), "");

    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "2", kIni));
    ASSERT_TRUE(Init());
    EXPECT_EQ(Reply("APLHDG"), "APLHDG");

    // A later start-up that fails leaves the module not ready again.
    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "", kIni));
    EXPECT_FALSE(Init());
    EXPECT_EQ(Reply("APLHDG"), "");
    EXPECT_EQ(Reply("COM1ON"), "");
}

TEST_F(ComTestModule, StartsWithoutASimulatorAndLooksForItsWindowOnly) {
    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", kIni));
    FakeDesktopClearLog();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("find FS98MAIN * -> none"));
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    // With the simulator running: found, but not brought forward, and no pause.
    FakeWindowSetup sim;
    sim.className = "FS98MAIN";
    sim.caption = "Flight Simulator";
    FakeDesktopCreateWindow(sim);
    FakeDesktopClearLog();
    EXPECT_TRUE(Init()); // repeatable
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("find FS98MAIN * -> \"Flight Simulator\""));
    EXPECT_EQ(Reply("DSPALL"), ""); // the poll stays unanswered with a simulator too
}

// How COM.ini lacks a profile selection.
struct MissingSelection {
    const char* name;
    const char* section; // where LastSelection is written; null: no file at all
    const char* value;
};

class ComTestStartWithoutSelection : public ComTestModule,
                                     public ::testing::WithParamInterface<MissingSelection> {};

TEST_P(ComTestStartWithoutSelection, FailsWithTheStopMessageNamingTheIniFile) {
    const MissingSelection& m = GetParam();
    if (m.section) {
        ASSERT_TRUE(ProfileWriteText(m.section, "LastSelection", m.value, kIni));
    }
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "VOR_Beeper", "Yes", kIni));

    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\COM.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Corvane");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_THAT(FakeDesktopLog(), IsEmpty()); // gives up before looking for the simulator
    EXPECT_EQ(Reply("COM1ON"), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ComTestStartWithoutSelection,
                         ::testing::Values(MissingSelection{"NoFile", nullptr, nullptr},
                                           MissingSelection{"EmptyValue", "COM", ""},
                                           MissingSelection{"OnlyBlanks", "COM", "   "},
                                           MissingSelection{"OtherSection", "Tarvk", "1"}),
                         [](const ::testing::TestParamInfo<MissingSelection>& info) {
                             return info.param.name;
                         });

TEST_F(ComTestModule, CloseAndProcDoNothing) {
    ASSERT_TRUE(ProfileWriteText("COM", "LastSelection", "1", kIni));
    ASSERT_TRUE(Init());
    char text[16] = "COM1ON";
    module_.proc(text);
    EXPECT_STREQ(text, "COM1ON");
    module_.close();
    EXPECT_EQ(Reply("COM1ON"), "COMX8888");
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

} // namespace
