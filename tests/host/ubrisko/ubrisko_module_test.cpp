// KSV2_uBrisko_KeyCmd through the exports of the built module library, loaded afresh for
// every test as a hub loads it, with ".\uBrsk.ini" and a key map in a scratch working
// directory and the in-memory desktop and ui.
#include "module_library_test.h"

#include "desktop_fake.h"
#include "keymap_image.h"
#include "module_abi.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\uBrsk.ini";
constexpr char kKeyMap[] = "KSV2_uBrisko_Test.dat";
constexpr char kPanel[] = "Radio Stack";
constexpr int kPanelConfigDialog = 101;

class UBriskoModule : public ModuleLibraryTest {
  protected:
    void SetUp() override {
        ModuleLibraryTest::SetUp();
        FakeDesktopSetScreenSize(65536, 65536);
        ASSERT_TRUE(ProfileWriteText("uBrsk", "LastSelection", "1", kIni));
        for (const auto& [key, value] : {std::pair{"Win_Name", kPanel},
                                         {"Win_X", "40"},
                                         {"Win_Y", "30"},
                                         {"Win_W", "420"},
                                         {"Win_H", "220"}})
            ASSERT_TRUE(ProfileWriteText("Aircraft1", key, value, kIni));
        // Slot 9 (the first knob's fast turn) presses 0x22; slot 8 stays empty.
        KeyMapImage image(KeyMapUnit::SmallBrisko);
        image.SetCaption(0, kPanel);
        image.SetStep(9, 0, KeyMapKeyStep(0x22, 0x51, false));
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
        Load(KSV2_UBRISKO_MODULE);
    }
    void TearDown() override {
        module_.close();
        ModuleLibraryTest::TearDown();
    }

    void FloatPanel() {
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = kPanel;
        panel.clientWidth = 300;
        panel.clientHeight = 200;
        FakeDesktopCreateWindow(panel);
    }

    bool Init() { return module_.init(kKeyMap, "", 0, false); }
};

// Before a start-up succeeds every record is emptied; the one that fails for want of a
// profile says so under the module's caption.
TEST_F(UBriskoModule, SilentUntilStarted) {
    ASSERT_TRUE(ProfileWriteText("uBrsk", "LastSelection", "", kIni));
    StartSimulator();
    EXPECT_FALSE(Init());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Selected Aircraft is missing.\nCheck INI file: .\\uBrsk.ini");
    EXPECT_EQ(boxes[0].caption, "Kestov/u-Brisko");
    FakeDesktopClearLog();
    EXPECT_EQ(Reply("ROT0++"), "");
    EXPECT_EQ(Reply("DSPALL"), "");
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

// Started with the simulator and its panel: the knob's fast turn plays slot 9, a slow turn
// with slot 8 empty plays nothing, the poll is silent until the simulator has gone and then
// says "CMDEXIT"; the close destroys the "Panel Config" dialog; Proc_FP_CMD does nothing.
TEST_F(UBriskoModule, StartsPlaysAndCloses) {
    StartSimulator();
    FloatPanel();
    ASSERT_TRUE(Init());
    ASSERT_NE(UiFakeWaitForDialog(kPanelConfigDialog, 0), nullptr);

    FakeDesktopClearLog();
    EXPECT_EQ(Reply("ROT0++"), "");
    EXPECT_THAT(FakeDesktopLog(kFakeInput), ElementsAre("key 0x22/0x51 down", "key 0x22/0x51 up"));
    FakeDesktopClearLog();
    EXPECT_EQ(Reply("ROT0+"), "");
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());

    EXPECT_EQ(Reply("DSPALL"), "");
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Reply("DSPALL"), "CMDEXIT");

    char text[16] = "Proc text";
    module_.proc(text);
    EXPECT_STREQ(text, "Proc text");

    module_.close();
    EXPECT_TRUE(UiFakeWaitForNoDialog(kPanelConfigDialog, 0));
}

} // namespace
