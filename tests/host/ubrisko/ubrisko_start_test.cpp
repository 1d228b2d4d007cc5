// The small Brisko module's start-up and close, linked into the test: the profile, the key
// map, the simulator's main window and the placement of the key map's panel window, which
// is the one window the key map plays into.
#include "ubrisko_fpcmd.h"
#include "ubrisko_init.h"
#include "ubrisko_state.h"

#include "desktop_fake.h"
#include "module_library_test.h" // WriteKeyMapFile
#include "panel_placement.h"
#include "profile.h"
#include "scratch_dir.h"
#include "sim_state.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kIni[] = ".\\uBrsk.ini";
constexpr char kKeyMap[] = "KSV2_uBrisko_Test.dat";
constexpr char kPanel[] = "Radio Stack";

class UBriskoStart : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        UiFakeReset();
        FakeDesktopSetScreenSize(65536, 65536);
        ResetUBriskoState();
        ASSERT_TRUE(ProfileWriteText("uBrsk", "LastSelection", "1", kIni));
        WriteProfile("Win_Name", kPanel);
        WriteProfile("Win_X", "40");
        WriteProfile("Win_Y", "30");
        WriteProfile("Win_W", "420");
        WriteProfile("Win_H", "220");
        KeyMapImage image(KeyMapUnit::SmallBrisko);
        image.SetCaption(0, kPanel);
        image.SetStep(kKnobFastSlot, 0, KeyMapKeyStep(0x22, 0x51, false));
        ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
    }
    void TearDown() override {
        CloseUBriskoModule();
        FakeDesktopStopRecordingPauses();
        ResetUBriskoState();
    }

    static void WriteProfile(const char* key, const char* value) {
        ASSERT_TRUE(ProfileWriteText("Aircraft1", key, value, kIni));
    }

    void StartSimulator() {
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        main.clientWidth = 1024;
        main.clientHeight = 768;
        sim_ = FakeDesktopCreateWindow(main);
    }

    // The panel already floating: no undocking needed.
    DesktopWindow FloatPanel() {
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = kPanel;
        panel.clientX = 600;
        panel.clientY = 500;
        panel.clientWidth = 300;
        panel.clientHeight = 200;
        return FakeDesktopCreateWindow(panel);
    }

    static bool Start(const char* keyMap1 = kKeyMap) {
        return StartUBriskoModule(keyMap1, "ignored.dat", 25, true);
    }

    ScratchDir dir_;
    DesktopWindow sim_ = nullptr;
};

struct FailedStart {
    const char* name;
    const char* lastSelection;
    const char* keyMap1;
    const char* message;
};

void PrintTo(const FailedStart& c, std::ostream* os) {
    *os << c.name;
}

// A path as long as the path buffer holds: the message carries all of it.
const std::string kLongPath = std::string(255, 'u') + ".dat";
const std::string kLongPathMessage = "Key-Map file for u-Brisko loading failed:\n" + kLongPath;

class UBriskoFailedStart : public UBriskoStart,
                           public ::testing::WithParamInterface<FailedStart> {};

// A missing profile or key map: one owner-less stop message with the module's caption,
// false, and the module not ready; the simulator is not looked for.
TEST_P(UBriskoFailedStart, ShowsItsStopMessage) {
    const FailedStart& c = GetParam();
    ASSERT_TRUE(ProfileWriteText("uBrsk", "LastSelection", c.lastSelection, kIni));
    StartSimulator();
    UiFakeQueueFileDialogAnswer(false, nullptr);
    FakeDesktopClearLog();

    EXPECT_FALSE(Start(c.keyMap1));
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "Kestov/u-Brisko");
    EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
    EXPECT_EQ(boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(boxes[0].ownerTemplateId, 0);
    EXPECT_FALSE(ModuleReady);
    EXPECT_THAT(FakeDesktopLog(kFakeFind), IsEmpty());
    EXPECT_FALSE(PanelConfigDialogExists());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UBriskoFailedStart,
    ::testing::Values(
        FailedStart{"NoProfile", "", kKeyMap,
                    "Selected Aircraft is missing.\nCheck INI file: .\\uBrsk.ini"},
        FailedStart{"DialogCancelled", "1", "", "Key-Map File for u-Brisko NOT specified"},
        FailedStart{"KeyMapMissingLongPath", "1", kLongPath.c_str(), kLongPathMessage.c_str()}),
    [](const ::testing::TestParamInfo<FailedStart>& info) { return info.param.name; });

// Without an argument the user picks the key map in the small Brisko open dialog, which
// starts on the path used last.
TEST_F(UBriskoStart, OffersTheSmallBriskoKeyMapsWhenNoPathIsGiven) {
    UiFakeQueueFileDialogAnswer(true, kKeyMap);
    EXPECT_FALSE(Start("")); // no simulator
    UiFakeQueueFileDialogAnswer(false, nullptr);
    EXPECT_FALSE(Start(""));
    const auto dialogs = UiFakeFileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filter,
              "u-Brisko Key Map File (*.dat)|KSV2_uBrisko_*.dat|All Files (*.*)|*.*");
    EXPECT_EQ(dialogs[0].title, "Open File (u-Brisko Func)");
    EXPECT_EQ(dialogs[1].initialPath, kKeyMap);
    EXPECT_STREQ(KeyMapPath, kKeyMap);
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty()); // the cancelled dialog kept the path
}

// Without the simulator's main window the start-up fails silently after the key map is
// read; nothing is placed.
TEST_F(UBriskoStart, WithoutTheSimulatorFailsSilently) {
    FloatPanel();
    EXPECT_FALSE(Start());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_FALSE(ModuleReady);
    EXPECT_EQ(UBriskoKeyMap.Step(kKnobFastSlot, 0).code, 0x22u);
    EXPECT_EQ(SleepTime, 25);
    EXPECT_EQ(PanelWindowHandles[0], nullptr);
    EXPECT_FALSE(PanelConfigDialogExists());
}

// A profile without one of the window keys fails in the placement, with its message under
// the module's caption.
TEST_F(UBriskoStart, IncompleteWindowKeysFailThePlacement) {
    StartSimulator();
    FloatPanel();
    WriteProfile("Win_H", "");
    EXPECT_FALSE(Start());
    const auto boxes = UiFakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "INVALID Panwl Window Infos. Check params.:\nWin_Name, Win_X, "
                             "WIn_Y, Win_W, Win_H");
    EXPECT_EQ(boxes[0].caption, "Kestov/u-Brisko");
    EXPECT_FALSE(ModuleReady);
}

// The start-up brings the simulator to the front, finds the key map's window, places it
// from the profile and opens the dialog; the placed window is the key map's one handle. A
// second start-up places it again without a second dialog; the close destroys the dialog.
TEST_F(UBriskoStart, PlacesTheKeyMapsWindowAndOpensTheDialogOnce) {
    StartSimulator();
    const DesktopWindow panel = FloatPanel();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(ModuleReady);
    EXPECT_EQ(PanelWindowHandles[0], panel);
    const FakeWindowState state = FakeDesktopWindowState(panel);
    EXPECT_EQ(state.outer.left, 40);
    EXPECT_EQ(state.outer.top, 30);
    EXPECT_EQ(state.outer.right - state.outer.left, 420);
    EXPECT_EQ(state.outer.bottom - state.outer.top, 220);
    EXPECT_TRUE(PanelConfigDialogExists());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    const auto fronts = FakeDesktopLog(kFakeForeground);
    ASSERT_FALSE(fronts.empty());
    EXPECT_EQ(fronts[0], "front \"Flight Simulator\"");

    ASSERT_NE(UiFakeWaitForDialog(kPanelConfigDialogId, 0), nullptr);
    CUiDialog* dialog = UiFakeWaitForDialog(kPanelConfigDialogId, 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(UiFakeWaitForDialog(kPanelConfigDialogId, 0), dialog);

    CloseUBriskoModule();
    EXPECT_FALSE(PanelConfigDialogExists());
    EXPECT_TRUE(ModuleReady); // the close only destroys the dialog
}

// The dialog and the key map work on the one window: after the dialog nudged the placed
// window or "Redraw" placed it again, the first knob's slow turn searches the caption again
// and clicks into that window where it now stands.
TEST_F(UBriskoStart, KnobClicksFollowTheWindowTheDialogMoves) {
    KeyMapImage image(KeyMapUnit::SmallBrisko);
    image.SetCaption(0, kPanel);
    PanelWindowBlock block = image.Block(0);
    block.width = 210;
    block.height = 110;
    image.SetBlock(0, block);
    KeyMapSlot click{};
    click.steps[0] = KeyMapMouseStep(MouseLeftClick, 105, 55);
    image.SetSlot(kKnobSlowSlot, click);
    ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
    StartSimulator();
    FloatPanel();
    ASSERT_TRUE(Start());
    CUiDialog* dialog = UiFakeWaitForDialog(kPanelConfigDialogId, 0);
    ASSERT_NE(dialog, nullptr);

    // The window of 420 x 220 at (40, 30): the recorded centre is its centre.
    const auto knobClick = [] {
        FakeDesktopClearLog();
        PanelRecord record;
        RecordSet(record, "ROT0+");
        DispatchUBriskoRecord(record);
        return FakeDesktopLog(kFakeInput);
    };
    EXPECT_THAT(knobClick(),
                ElementsAre("mouse 250,140 move abs left-down", "mouse 250,140 move abs left-up"));
    ASSERT_TRUE(UiFakeClick(dialog, 1022)); // "R": one pixel to the right
    EXPECT_THAT(knobClick(),
                ElementsAre("mouse 251,140 move abs left-down", "mouse 251,140 move abs left-up"));
    ASSERT_TRUE(UiFakeTypeText(dialog, 1001, "60"));
    ASSERT_TRUE(UiFakeClick(dialog, 1005)); // "Redraw": placed again, then at the typed X
    EXPECT_THAT(knobClick(),
                ElementsAre("mouse 270,140 move abs left-down", "mouse 270,140 move abs left-up"));
}

// The key-map search and the placement keep one handle: a key map without a caption plays
// its mouse steps into the placed window, and after a search that found another window the
// dialog moves that one.
TEST_F(UBriskoStart, KeyMapAndDialogShareOneWindow) {
    KeyMapImage image(KeyMapUnit::SmallBrisko);
    PanelWindowBlock block = image.Block(0);
    block.width = 420;
    block.height = 220;
    image.SetBlock(0, block);
    KeyMapSlot click{};
    click.steps[0] = KeyMapMouseStep(MouseLeftClick, 10, 20);
    image.SetSlot(kKnobSlowSlot, click);
    ASSERT_TRUE(WriteKeyMapFile(kKeyMap, image));
    StartSimulator();
    const DesktopWindow placed = FloatPanel();
    ASSERT_TRUE(Start());
    const auto knobClick = [] {
        FakeDesktopClearLog();
        PanelRecord record;
        RecordSet(record, "ROT0+");
        DispatchUBriskoRecord(record);
        return FakeDesktopLog(kFakeInput);
    };
    EXPECT_THAT(knobClick(),
                ElementsAre("mouse 50,50 move abs left-down", "mouse 50,50 move abs left-up"));

    FakeWindowSetup other;
    other.className = "FS98FLOAT";
    other.caption = "Other Panel";
    other.clientX = 700;
    other.clientY = 600;
    other.clientWidth = 100;
    other.clientHeight = 50;
    const DesktopWindow otherWindow = FakeDesktopCreateWindow(other);
    UBriskoKeyMap.SetCaption(0, "Other Panel");
    knobClick();
    EXPECT_EQ(PanelWindowHandles[0], otherWindow);
    CUiDialog* dialog = UiFakeWaitForDialog(kPanelConfigDialogId, 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(UiFakeClick(dialog, 1022)); // "R"
    EXPECT_EQ(FakeDesktopWindowState(otherWindow).outer.left, 701);
    EXPECT_EQ(FakeDesktopWindowState(placed).outer.left, 40);
}

} // namespace
