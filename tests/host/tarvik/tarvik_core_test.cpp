// The Tarvik module code linked straight into the test: the page set-up texts built from
// the profile's label lines, what a start-up keeps when it fails half-way, and the module's
// own key-map player and control sender.
#include "scratch_dir.h"
#include "tarvik_actions.h"
#include "tarvik_init.h"
#include "tarvik_labels.h"
#include "tarvik_state.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "profile.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;

namespace {

constexpr char kIni[] = ".\\Tarvk.ini";

// The text in panel records of 8 characters, as the label stream sends it.
std::vector<std::string> Records(const std::string& text) {
    std::vector<std::string> records;
    for (std::size_t at = 0; at < text.size(); at += 8)
        records.push_back(text.substr(at, 8));
    return records;
}

TEST(PageLabelTextTest, LinesAreBlankFilledAndCutIntoPieces) {
    char text[kPageLabelBufferSize];
    BuildPageLabelText(text, sizeof text, "FUNAPC00DSPC0000DSPS0000DSP*", "HDG SPD", nullptr);
    EXPECT_EQ(std::string(text).size(), kPageLabelTextLength);
    EXPECT_THAT(Records(text),
                ElementsAre("FUNAPC00", "DSPC0000", "DSPS0000", "DSP*HDG ", "DSP*SPD ", "DSP*    ",
                            "DSP*    ", "DSP*    ", "DSP*    ", "DSP*    ", "DSP*    ", "DSP*"));

    // A line of 16 characters fills its four pieces; characters after the 16th are dropped.
    BuildPageLabelText(text, sizeof text, "FUNUSR00DSPC0000DSPS0000DSP*", "ABCDEFGHIJKLMNOPQR",
                       "0123456789abcdef");
    EXPECT_EQ(std::string(text).substr(28),
              "ABCDDSP*EFGHDSP*IJKLDSP*MNOPDSP*0123DSP*4567DSP*89abDSP*cdefDSP*");

    // A buffer too small gets a cut, terminated text.
    char small[10];
    BuildPageLabelText(small, sizeof small, "FUNAPM00DSPC0000DSPS0000DSP*", "x", "y");
    EXPECT_STREQ(small, "FUNAPM00D");
}

class TarvikCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        FakeDesktopSetScreenSize(65536, 65536); // absolute coordinates read as screen points
        ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "3", kIni));
    }
    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
    }
    ScratchDir dir_;
};

// The profile's label lines and VOR_Beeper are read before the key map: a start-up that
// fails at the key map keeps them, and every start-up builds the texts anew.
TEST_F(TarvikCoreTest, LabelsAndVorBeeperAreReadBeforeTheKeyMap) {
    ASSERT_TRUE(ProfileWriteText("Aircraft3", "APC_Buff_0", "HDG  SPD  ALT", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft3", "APM_Buff_1", "LNAV VNAV", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft3", "USR_Buff_0", "0123456789abcdefXYZ", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft3", "VOR_Beeper", "Yes", kIni));
    vorBeeper = false;

    EXPECT_FALSE(StartTarvikModule("KSV2_Tarvk_Gone.dat", "", 25, false));
    EXPECT_TRUE(vorBeeper);
    EXPECT_EQ(std::string(PageLabelBuffer[kApcPage]),
              "FUNAPC00DSPC0000DSPS0000DSP*HDG DSP* SPDDSP*  ALDSP*T   DSP*"
              "    DSP*    DSP*    DSP*    DSP*");
    EXPECT_EQ(std::string(PageLabelBuffer[kApmPage]),
              "FUNAPM00DSPC0000DSPS0000DSP*    DSP*    DSP*    DSP*    DSP*"
              "LNAVDSP* VNADSP*V   DSP*    DSP*");
    EXPECT_EQ(std::string(PageLabelBuffer[kUsrPage]).substr(0, 60),
              "FUNUSR00DSPC0000DSPS0000DSP*0123DSP*4567DSP*89abDSP*cdefDSP*");

    // Another profile: the texts are built anew, VOR_Beeper cleared by its value.
    ASSERT_TRUE(ProfileWriteText("Tarvk", "LastSelection", "4", kIni));
    ASSERT_TRUE(ProfileWriteText("Aircraft4", "VOR_Beeper", "no", kIni));
    EXPECT_FALSE(StartTarvikModule("KSV2_Tarvk_Gone.dat", "", 25, false));
    EXPECT_FALSE(vorBeeper);
    for (const char* text : PageLabelBuffer) {
        EXPECT_EQ(std::string(text).size(), kPageLabelTextLength);
        EXPECT_EQ(std::string(text).find_first_not_of(" DSP*", 28), std::string::npos) << text;
    }
}

// The module's player works on the module's own image, windows and sleep time: a gear slot
// (slot 1) is mapped through the AP/C window, as the mapper records it.
TEST_F(TarvikCoreTest, GearSlotIsPlayedThroughTheApcWindow) {
    FakeWindowSetup main;
    main.className = "FS98MAIN";
    main.caption = "Flight Simulator";
    SimMainWindow = FakeDesktopCreateWindow(main);
    FakeDesktopSetForeground(SimMainWindow);
    FakeWindowSetup apc;
    apc.className = "FS98CHILD";
    apc.caption = "Autopilot";
    apc.parent = SimMainWindow;
    apc.clientX = 100;
    apc.clientY = 50;
    apc.clientWidth = 1000;
    apc.clientHeight = 600;
    FakeDesktopCreateWindow(apc);

    PanelWindowBlock block{};
    std::snprintf(block.caption, sizeof block.caption, "Autopilot");
    block.width = 800;
    block.height = 600;
    TarvikKeyMap.SetBlock(kApcBlock, block);
    TarvikKeyMap.SetStep(1, 0, KeyMapMouseStep(MouseLeftClick, 400, 300));
    SleepTime = 30;

    FakeDesktopClearLog();
    EXPECT_TRUE(PlayKeyMapSlot(1));
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause),
                ElementsAre("mouse 600,350 move abs left-down", "mouse 600,350 move abs left-up",
                            "pause 30", "pause 30"));
    EXPECT_FALSE(PlayKeyMapSlot(2));
    EXPECT_FALSE(PlayKeyMapSlotRepeat(2));
}

TEST_F(TarvikCoreTest, ControlsPauseOneMillisecond) {
    ASSERT_TRUE(FsuipcClient::Open(nullptr));
    FakeDesktopClearLog();
    SendSimControl(65759);
    const auto log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].offset, 0x3110u);
    EXPECT_EQ(log[0].Value(), 65759u);
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 1"));
}

} // namespace
