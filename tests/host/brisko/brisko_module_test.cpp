// KSV2_Brisko_KeyCmd_FSUIPC through the exports of the built module library, loaded afresh
// for every test as a hub loads it, with ".\Brsko.ini" and a key map in a scratch working
// directory, the in-memory desktop, ui and simulator.
#include "fsuipc_module_library_test.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "keymap_image.h"
#include "profile.h"
#include "sim_requests.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\Brsko.ini";
constexpr char kKeyMap[] = "KSV2_Brisko_Test.dat";
constexpr char kPanelCaption[] = "CDU Panel";
constexpr int kPanelConfigDialog = 101;

std::vector<int> PlayedKeys() {
    std::vector<int> keys;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
        if (event.input.kind == DesktopInputKind::Key && (event.input.flags & kDesktopKeyUp) == 0)
            keys.push_back(event.input.virtualKey);
    return keys;
}

class BriskoModule : public FsuipcModuleLibraryTest {
  protected:
    void SetUp() override {
        FsuipcModuleLibraryTest::SetUp();
        FakeDesktopSetScreenSize(1024, 768);
        ASSERT_TRUE(ProfileWriteText("Brsko", "LastSelection", "1", kIni));
        KeyMapImage image(KeyMapUnit::Brisko);
        for (int slot = 1; slot <= 120; ++slot)
            image.SetStep(slot, 0, KeyMapKeyStep(static_cast<std::uint32_t>(slot), 0x1E, false));
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
        FsuipcFakeSetValue(0x3304, 4, 0x37000000);
        FsuipcFakeSetValue(0x8320, 1, 1); // the 2D cockpit
        Load(KSV2_BRISKO_MODULE);
    }

    // The profile's panel window, floating already, so the placement needs no undocking.
    void SetUpPanelWindow() {
        for (const auto& key : {std::make_pair("Win_Name", kPanelCaption),
                                std::make_pair("Win_X", "100"), std::make_pair("Win_Y", "50"),
                                std::make_pair("Win_W", "400"), std::make_pair("Win_H", "300")})
            ASSERT_TRUE(ProfileWriteText("Aircraft1", key.first, key.second, kIni));
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = kPanelCaption;
        panel.clientWidth = 390;
        panel.clientHeight = 280;
        panel_ = FakeDesktopCreateWindow(panel);
    }

    bool Init() { return module_.init(kKeyMap, "", 0, false); }

    DesktopWindow panel_ = nullptr;
};

// A full start-up: the link opened, the panel window placed and the "Panel Config" dialog
// open; the buttons then play their
// slots, the knobs steer the virtual cockpit, and the poll reports the simulator gone.
TEST_F(BriskoModule, StartsAndPlays) {
    StartSimulator();
    SetUpPanelWindow();
    ASSERT_TRUE(Init());
    EXPECT_TRUE(FsuipcClient::IsOpen());
    ASSERT_NE(UiFakeWaitForDialog(kPanelConfigDialog, 0), nullptr);
    const FakeWindowState placed = FakeDesktopWindowState(panel_);
    EXPECT_EQ(placed.outer.left, 100);
    EXPECT_EQ(placed.outer.top, 50);
    EXPECT_EQ(placed.outer.right, 500);
    EXPECT_EQ(placed.outer.bottom, 350);

    // A repeated start-up places the window again without a second link check or dialog.
    FsuipcFakeClearLog();
    ASSERT_TRUE(Init());
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_NE(access.offset, 0x3304u);

    ClearLogs();
    EXPECT_EQ(Reply("CDUL3"), "");
    EXPECT_EQ(Reply("NDF12"), "");
    EXPECT_EQ(Reply("ENCT--"), "");
    EXPECT_THAT(PlayedKeys(), ElementsAre(3, 100, 116));

    FsuipcFakeSetValue(0x8320, 1, 2); // the virtual cockpit
    ClearLogs();
    EXPECT_EQ(Reply("VIWRST"), "");
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66530, 0}, SimControl{66504, 0}));
    EXPECT_THAT(PlayedKeys(), IsEmpty());

    EXPECT_EQ(Reply("DSPALL"), "");
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");

    char text[16] = "Proc text";
    module_.proc(text);
    EXPECT_STREQ(text, "Proc text");

    module_.close();
    EXPECT_TRUE(UiFakeWaitForNoDialog(kPanelConfigDialog, 0));
    EXPECT_FALSE(FsuipcClient::IsOpen());
}

// The panel is placed only from the 2D cockpit: in the virtual cockpit the start-up asks for
// it twice, in the module's caption, and fails.
TEST_F(BriskoModule, PlacementNeedsThe2DCockpit) {
    StartSimulator();
    SetUpPanelWindow();
    FsuipcFakeSetValue(0x8320, 1, 2);
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Set Cockpit Mode to 2D-Cockpit for panel window undocking");
    EXPECT_EQ(boxes[1].text, "Be sure Cockpit view mode to 2D for Brisko's panel window undocking");
    for (const auto& box : boxes)
        EXPECT_EQ(box.caption, "Kestov/Brisko");
    EXPECT_EQ(UiFakeWaitForDialog(kPanelConfigDialog, 0), nullptr);
    EXPECT_EQ(Reply("CDU1"), "");
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

// Before a successful start-up nothing is answered; a missing profile is told in the
// module's own words.
TEST_F(BriskoModule, SilentUntilStarted) {
    StartSimulator();
    ASSERT_TRUE(ProfileWriteText("Brsko", "LastSelection", "", kIni));
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\Brsko.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/Brisko");
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_EQ(Reply("CDU1"), "");
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

} // namespace
