// KSV2_Drevn_FSUIPC through the exports of the built module library, loaded afresh for
// every test as a hub loads it, with ".\Drevn.ini" in a scratch working directory, the
// in-memory desktop (windows, pauses), the in-memory simulator and the headless ui's
// message boxes.
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Drevn.ini";

class DrevanModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FsuipcFakeSetValue(0x3304, 4, 0x37000000);
        ASSERT_TRUE(ProfileWriteText("Drevn", "LastSelection", "1", kIni));
        Load(KSV2_DREVAN_MODULE);
    }

    bool Init(std::int32_t delayMs = 100) { return module_.init("", "", delayMs, true); }
};

TEST_F(DrevanModule, StartsWithTheSimulatorAndAnswersThePolls) {
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "Rev_Pitch", "1", kIni));
    StartSimulator();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100", "pause 100"));
    const auto fsuipc = FsuipcFakeLog();
    ASSERT_EQ(fsuipc.size(), 1u);
    EXPECT_EQ(fsuipc[0].offset, 0x3304u);
    EXPECT_TRUE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());

    FsuipcFakeSetValue(0x0578, 4, static_cast<std::uint32_t>(-70389742)); // pitch -5.9 degrees
    EXPECT_EQ(Reply("DSPALL"), "POSX0805");
    EXPECT_EQ(Reply("DSPALL"), "POSY0800");
    EXPECT_EQ(Reply("DSPALL"), "POSZ0800");
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Reply("STA00001"), "STA00001"); // not a poll: back to the panel unchanged

    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// Not started: the delay, whatever the record; with a start-up that fails, the delay it was
// given.
TEST_F(DrevanModule, AnswersTheDelayUntilStarted) {
    EXPECT_EQ(Reply("DSPALL"), "DLY0100");
    EXPECT_EQ(Reply("STA00001"), "DLY0100");
    EXPECT_EQ(Reply(""), "DLY0100");
    EXPECT_FALSE(Init(250)); // no simulator
    EXPECT_EQ(Reply("DSPALL"), "DLY0250");
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

TEST_F(DrevanModule, MissingSelectionFailsWithTheStopMessage) {
    ASSERT_TRUE(ProfileWriteText("Drevn", "LastSelection", "", kIni));
    StartSimulator();
    FakeDesktopClearLog();
    EXPECT_FALSE(Init(40));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\Drevn.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Drevan");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_THAT(FakeDesktopLog(), IsEmpty()); // gives up before looking for the simulator
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_EQ(Reply("DSPALL"), "DLY0040");
}

// FSUIPC not running although the simulator's window is there: false, silently.
TEST_F(DrevanModule, FsuipcNotRunningFailsSilently) {
    StartSimulator();
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(Init());
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    FsuipcFakeSetServerPresent(true);
    EXPECT_TRUE(Init()); // the hub's retry
}

TEST_F(DrevanModule, FsuipcOlderThan37IsRefused) {
    StartSimulator();
    FsuipcFakeSetValue(0x3304, 4, 0x36FFFFFF);
    EXPECT_FALSE(Init());
    EXPECT_FALSE(FsuipcClient::IsOpen());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
    EXPECT_EQ(boxes[0].caption, "Kestov/Drevan");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(Reply("DSPALL"), "DLY0100");
}

// A later start-up keeps the link (no second version check), reads the settings again and
// keeps the axis turn and the last values.
TEST_F(DrevanModule, RepeatedStartUpKeepsLinkAndMotionState) {
    StartSimulator();
    ASSERT_TRUE(Init());
    EXPECT_EQ(Reply("DSPALL"), "POSX0800");

    ASSERT_TRUE(ProfileWriteText("Aircraft1", "Ctr_Bank", "900", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft1", "Ctr_Pitch", "700", kIni));
    FsuipcFakeClearLog();
    FakeDesktopClearLog();
    ASSERT_TRUE(Init(60));
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "pause 100"));
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());

    EXPECT_EQ(Reply("DSPALL"), "POSY0900"); // the turn carried over to Y
    EXPECT_EQ(Reply("DSPALL"), "POSZ0800");
    EXPECT_EQ(Reply("DSPALL"), "") << "pitch unchanged since before the new start-up";
}

TEST_F(DrevanModule, ProcEmptiesItsText) {
    char text[16] = "POSX0800";
    module_.proc(text);
    EXPECT_STREQ(text, "");
    module_.proc(nullptr);
}

} // namespace
