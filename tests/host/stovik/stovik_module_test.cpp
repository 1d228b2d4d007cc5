// KSV2_Stovik_DEFAULT through the exports of the built module library, loaded afresh for
// every test as a hub loads it, with its INI file in a scratch working directory, the
// in-memory desktop (windows, pauses), the in-memory simulator and the headless ui.
#include "fsuipc_module_library_test.h"
#include "sim_requests.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The profile's first key-map text names the INI file and its main section.
constexpr char kIniName[] = "StovikA";
constexpr char kIni[] = ".\\StovikA.ini";
constexpr char kPanelCaption[] = "Stovik Panel";

class StovikModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FsuipcFakeSetValue(0x3304, 4, 0x37000000);
        FsuipcFakeSetValue(0x8320, 1, 1); // the 2D cockpit
        ASSERT_TRUE(ProfileWriteText(kIniName, "LastSelection", "2", kIni));
        const char* keys[][2] = {{"Win_Name", kPanelCaption},
                                 {"Win_X", "20"},
                                 {"Win_Y", "30"},
                                 {"Win_W", "400"},
                                 {"Win_H", "200"}};
        for (const auto& key : keys)
            ASSERT_TRUE(ProfileWriteText("Aircraft2", key[0], key[1], kIni));
        Load(KSV2_STOVIK_MODULE);
    }

    // The simulator with the unit's panel already floating.
    void StartSimulatorWithPanel() {
        StartSimulator();
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = kPanelCaption;
        panel_ = FakeDesktopCreateWindow(panel);
    }

    bool Init(const char* iniName = kIniName) { return module_.init(iniName, "", 50, true); }

    // Hands text to Proc_FP_CMD; returns what the text holds afterwards.
    std::string Proc(const char* text) {
        char buffer[kRecordTextMax + 1] = {};
        std::snprintf(buffer, sizeof buffer, "%.8s", text);
        module_.proc(buffer);
        return buffer;
    }

    DesktopWindow panel_ = nullptr;
};

TEST_F(StovikModule, StartsPlacesThePanelAndHandlesMessages) {
    ASSERT_TRUE(ProfileWriteText("Aircraft2", "Fast_Rotation_Delta", "10", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft2", "VOR1_Knob_Reverse", "N", kIni));
    StartSimulatorWithPanel();
    ClearLogs();
    EXPECT_TRUE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_TRUE(FsuipcClient::IsOpen());
    // The simulator's window found and brought forward, the version read and its pause, then
    // the placement of the floating panel with the unit's own pause of 500 ms after it.
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("find FS98MAIN * -> \"Flight Simulator\"", "front \"Flight Simulator\"",
                            "pause 100", "front \"Flight Simulator\"", "pause 100",
                            "find in \"Flight Simulator\" FS98CHILD \"Stovik Panel\" -> none",
                            "find FS98FLOAT \"Stovik Panel\" -> \"Stovik Panel\"", "pause 500",
                            "find #32770 \"Panel Config\" -> none", "pause 100", "pause 100",
                            "pause 500"));
    EXPECT_EQ(FsuipcFakeLog().at(0).offset, 0x3304u);
    EXPECT_EQ(FsuipcFakeLog().at(1).offset, 0x8320u); // the cockpit view is checked
    const FakeWindowState placed = FakeDesktopWindowState(panel_);
    EXPECT_EQ(placed.outer.left, 20);
    EXPECT_EQ(placed.outer.top, 30);
    EXPECT_EQ(placed.outer.right, 420);
    EXPECT_EQ(placed.outer.bottom, 230);

    FsuipcFakeClearLog();
    EXPECT_EQ(Reply("OBSVOR1*"), ""); // flag off, delta 10: 0 - 10 wraps to 350
    EXPECT_EQ(Reply("GPSENT"), "");
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Proc("HDGGYRO*"), "HDGGYRO*"); // no reply: the text is left
    EXPECT_EQ(SimWrites().at(0), (SimWriteSeen{0x0C4E, 2, 350}));
    EXPECT_EQ(SentSimControls(),
              (SimControls{{66623, 0}, {65878, 0}, {65878, 0}, {65878, 0}, {65878, 0}}));

    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");
    module_.close();
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// A docked panel is undocked by a right click at client point (10, Win_H - 10) and a left
// click at (15, Win_H - 5), from the profile's height and not the docked window's.
TEST_F(StovikModule, DockedPanelIsClickedAtTheUnitsPoints) {
    FakeDesktopSetScreenSize(65535, 65535); // absolute input coordinates equal pixels
    StartSimulatorWithPanel();
    FakeWindowSetup docked;
    docked.className = "FS98CHILD";
    docked.caption = kPanelCaption;
    docked.parent = sim_;
    docked.clientX = 100;
    docked.clientY = 50;
    docked.clientWidth = 300;
    docked.clientHeight = 80;
    FakeDesktopCreateWindow(docked);
    ClearLogs();
    EXPECT_TRUE(Init());
    EXPECT_THAT(FakeDesktopLog(kFakeInput),
                ElementsAre("mouse 110,240 move abs right-down", "mouse 110,240 move abs right-up",
                            "mouse 115,245 move abs left-down", "mouse 115,245 move abs left-up"));
}

// The unit's own warning when the cockpit is not in its 2D view after the first one.
TEST_F(StovikModule, CockpitViewNot2DFailsWithTheUnitsWarning) {
    FsuipcFakeSetValue(0x8320, 1, 0);
    StartSimulatorWithPanel();
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Be sure Cockpit view mode to 2D for Stovik's panel window undocking");
    EXPECT_EQ(boxes[1].caption, "Kestov/Stovik");
    EXPECT_EQ(Reply("GPSENT"), "");
}

// A repeated start-up re-reads the keys but keeps the shadows and the open link.
TEST_F(StovikModule, RepeatedStartUpKeepsShadowsAndLink) {
    StartSimulatorWithPanel();
    ASSERT_TRUE(Init());
    Reply("OBSADF1+");
    ASSERT_TRUE(ProfileWriteText("Aircraft2", "ADF_Knob_Reverse", "n", kIni));
    ClearLogs();
    ASSERT_TRUE(Init());
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_NE(access.offset, 0x3304u) << "the version is checked once per load";
    FsuipcFakeClearLog();
    Reply("OBSADF1-");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x0C6C, 2, 2}));
}

TEST_F(StovikModule, NotStartedEmptiesEveryRecord) {
    StartSimulator();
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Reply("GPSENT"), "");
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

TEST_F(StovikModule, MissingSelectionFailsWithTheStopMessage) {
    StartSimulatorWithPanel();
    EXPECT_FALSE(Init("Other"));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\Other.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Stovik");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_EQ(Reply("DSPALL"), "");
}

TEST_F(StovikModule, NoSimulatorOrNoFsuipcFailsSilently) {
    EXPECT_FALSE(Init());
    StartSimulatorWithPanel();
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(Init());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

TEST_F(StovikModule, OldFsuipcIsRefusedAndTheLinkClosed) {
    FsuipcFakeSetValue(0x3304, 4, 0x36FFFFFF);
    StartSimulatorWithPanel();
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
    EXPECT_EQ(boxes[0].caption, "Kestov/Stovik");
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// A panel window that is not there stops the start-up: the module stays not ready.
TEST_F(StovikModule, UnplacedPanelLeavesTheModuleNotReady) {
    StartSimulator();
    EXPECT_FALSE(Init());
    EXPECT_FALSE(UiFakeMessageBoxes().empty());
    EXPECT_EQ(Reply("GPSENT"), "");
    EXPECT_THAT(SentSimControls(), IsEmpty());
}

} // namespace
