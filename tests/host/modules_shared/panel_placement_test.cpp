// The placed panel window and its "Panel Config" dialog on the in-memory desktop, simulator
// and headless dialog: the undocking clicks and pauses in order, the placement behind the
// simulator's main window, each failure with its message, and the dialog's buttons.
#include "panel_placement.h"

#include "brisko_placement.h"
#include "cdu2_placement.h"
#include "clock_fake.h"
#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "panel_config_resource.h"
#include "profile.h"
#include "scratch_dir.h"
#include "sim_state.h"
#include "stovik_placement.h"
#include "ubrisko_placement.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests that read settings back, such as Save, read back from this same path and section. Each
// test writes the profile first with its own values.
constexpr char kIniPath[] = ".\\Panel.ini";
constexpr char kSection[] = "Aircraft2";
constexpr char kPanelName[] = "Overhead";
// This must match the message box text character for character, including its spelling, because
// the test compares the strings exactly.
constexpr char kInvalidText[] =
    "INVALID Panwl Window Infos. Check params.:\nWin_Name, Win_X, WIn_Y, Win_W, Win_H";

// Returns "" both when the key is absent and when its value is empty. A value longer than 63
// characters comes back cut short.
std::string ReadKey(const char* key) {
    char value[64] = "";
    ProfileReadText(kSection, key, "", value, sizeof value, kIniPath);
    return value;
}

// Returns the outer rectangle, which includes any frame. A frame is why a window made with 4-pixel
// borders can still be checked against the profile's 320 x 120.
DesktopRect Outer(DesktopWindow window) {
    return FakeDesktopWindowState(window).outer;
}

// Returns left, top, width and height, so that ElementsAre(300, 50, 320, 120) reads like the
// profile's Win_X, Win_Y, Win_W and Win_H.
std::vector<int> Rect(DesktopWindow window) {
    const DesktopRect r = Outer(window);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Joins each box as "caption: text" in the order the boxes were shown, so one matcher checks how
// many boxes there were, their order and their wording.
std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const UiFakeMessageBox& box : UiFakeMessageBoxes())
        texts.push_back(box.caption + ": " + box.text);
    return texts;
}

class PanelPlacementTest : public ::testing::Test {
  protected:
    // SetUp asserts that the client opens, because the cockpit-view reads later go through it. It
    // then makes a 1024 x 768 main window as the simulator's window.
    void SetUp() override {
        FakeDesktopReset(); // records pauses, so nothing here waits
        FsuipcFakeReset();
        UiFakeReset();
        // Each test assumes the link is open. Without it, any placement that reads the view would
        // fail for the wrong reason.
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        FsuipcFakeSetValue(0x8320, 1, 1); // the 2D cockpit
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        main.clientWidth = 1024;
        main.clientHeight = 768;
        SimMainWindow = FakeDesktopCreateWindow(main);
        // PlacedPanelWindow is global and would otherwise carry one test's window into the next.
        PlacedPanelWindow = nullptr;
        // These defaults (300, 50, 320 x 120) are the rectangle that most expectations below
        // check.
        WriteProfile(kPanelName, "300", "50", "320", "120");
        std::snprintf(ini_.path, sizeof ini_.path, "%s", kIniPath);
        std::snprintf(ini_.profileSection, sizeof ini_.profileSection, "%s", kSection);
    }
    // TearDown closes the dialog first, so no dialog outlives its test and a later "no second
    // dialog" check starts clean. It then clears the global main window and the client.
    void TearDown() override {
        ClosePanelConfigDialog();
        SimMainWindow = nullptr;
        FsuipcClient::Close(nullptr);
        FakeDesktopStopRecordingPauses();
    }

    // Writes all five keys at once. A test that needs one key missing overwrites that key with ""
    // afterwards.
    static void WriteProfile(const char* name, const char* x, const char* y, const char* w,
                             const char* h) {
        const char* keys[] = {"Win_Name", "Win_X", "Win_Y", "Win_W", "Win_H"};
        const char* values[] = {name, x, y, w, h};
        for (int i = 0; i < 5; ++i)
            ProfileWriteText(kSection, keys[i], values[i], kIniPath);
    }

    // A docked panel: client area 300 x 100 at screen (100, 200).
    DesktopWindow Docked() {
        // With the client area at (100, 200), the click points are easy to trace. Brisko's A at 10
        // % / 40 % of 300 x 100 lands at screen (130, 240), and Stovik's A at (10, 120 - 10) lands
        // at (110, 310).
        FakeWindowSetup setup;
        setup.className = "FS98CHILD";
        setup.caption = kPanelName;
        setup.parent = SimMainWindow;
        setup.clientX = 100;
        setup.clientY = 200;
        setup.clientWidth = 300;
        setup.clientHeight = 100;
        return FakeDesktopCreateWindow(setup);
    }

    // The floating panel, with a 4-pixel frame; the simulator makes it on the clicks.
    DesktopWindow Floating() {
        // Both windows share the caption kPanelName. The search tells them apart by class, and
        // only this floating class is the window that gets placed.
        FakeWindowSetup setup;
        setup.className = "FS98FLOAT";
        setup.caption = kPanelName;
        setup.clientX = 500;
        setup.clientY = 500;
        setup.clientWidth = 100;
        setup.clientHeight = 80;
        setup.frameLeft = setup.frameTop = setup.frameRight = setup.frameBottom = 4;
        return FakeDesktopCreateWindow(setup);
    }

    // The logs are cleared after the start call but before placing, so every log check below sees
    // only what PlacePanelWindow itself did.
    bool Place(const PanelPlacementVariant& variant, DesktopWindow* slot = nullptr) {
        PanelPlacementStart(variant, nullptr, ini_, slot);
        FakeDesktopClearLog();
        FsuipcFakeClearLog();
        return PlacePanelWindow();
    }

    // The dialog is looked up by its resource id. A null result means no dialog is open, which is
    // why callers assert on it.
    static CUiDialog* Dialog() { return UiFakeWaitForDialog(IDD_PANEL_CONFIG, 0); }

    // The file path is relative, so the profile is written inside this scratch directory rather
    // than wherever the tests run.
    ScratchDir scratch_; // the INI file lands here
    ModuleIni ini_ = {};
};

// ---- placing ----

TEST_F(PanelPlacementTest, DockedPanelGetsRightThenLeftClickAndIsPlacedBehindTheSimulator) {
    Docked();
    const DesktopWindow floating = Floating();

    // Brisko is a docked-panel variant, so it reads the view, clicks, and only then searches for
    // the floating window.
    ASSERT_TRUE(Place(kBriskoPanelPlacement));

    // A at 10 % / 40 % of the docked client area, (130, 240); B 10 px right and down.
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause),
                ElementsAre("pause 100", // the cockpit-view read
                            "mouse 8319,20479 move abs right-down", "pause 100",
                            "mouse 8319,20479 move abs right-up", "pause 100",
                            "mouse 8959,21333 move abs left-down", "pause 100",
                            "mouse 8959,21333 move abs left-up", "pause 100", "pause 500",
                            "pause 100", "pause 100", // the new dialog shown, then moved
                            "pause 500"));
    EXPECT_EQ(PlacedPanelWindow, floating);
    EXPECT_THAT(Rect(floating), ElementsAre(300, 50, 320, 120));
    EXPECT_TRUE(FakeDesktopWindowState(floating).visible);
    // The simulator is first and the panel second: "behind the simulator's main window" means
    // directly under it in the z-order.
    const std::vector<DesktopWindow> z = FakeDesktopZOrder();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], SimMainWindow);
    EXPECT_EQ(z[1], floating);
    EXPECT_THAT(Boxes(), IsEmpty());

    // The cockpit view is one byte at 0x8320; the simulator came to the front first.
    const auto reads = FsuipcFakeLog();
    // The view is read exactly once, because the value 1 set in SetUp passes on the first try.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].offset, 0x8320u);
    EXPECT_EQ(reads[0].size, 1u);
    ASSERT_FALSE(FakeDesktopEvents(kFakeForeground).empty());
    EXPECT_EQ(FakeDesktopEvents(kFakeForeground)[0].window, SimMainWindow);

    // The dialog opens with the placed rectangle.
    CUiDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    const UiFakeSnapshot shown = UiFakeRead(dialog);
    EXPECT_EQ(shown.Text(IDC_PANEL_X), "300");
    EXPECT_EQ(shown.Text(IDC_PANEL_Y), "50");
    EXPECT_EQ(shown.Text(IDC_PANEL_W), "320");
    EXPECT_EQ(shown.Text(IDC_PANEL_H), "120");
}

TEST_F(PanelPlacementTest, StovikClicksNearTheProfileBottomAndPausesAfterPlacing) {
    Docked();
    Floating();

    ASSERT_TRUE(Place(kStovikPanelPlacement));

    // A at client (10, Win_H - 10) = screen (110, 310), B at client (15, Win_H - 5).
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause),
                ElementsAre("pause 100", "mouse 7039,26452 move abs right-down", "pause 100",
                            "mouse 7039,26452 move abs right-up", "pause 100",
                            "mouse 7359,26879 move abs left-down", "pause 100",
                            "mouse 7359,26879 move abs left-up", "pause 100", "pause 500",
                            "pause 500", // after placing
                            "pause 100", "pause 100", "pause 500"));
}

TEST_F(PanelPlacementTest, FloatingPanelIsPlacedWithoutClicksOrViewCheck) {
    // These two variants skip the clicks and the view check. The value 0 set below would fail
    // Brisko's check, so success here proves that no check ran.
    for (const PanelPlacementVariant* variant :
         {&kSmallBriskoPanelPlacement, &kCdu2PanelPlacement}) {
        SCOPED_TRACE(variant->caption);
        FsuipcFakeSetValue(0x8320, 1, 0); // not checked by these modules
        const DesktopWindow floating = Floating();
        ASSERT_TRUE(Place(*variant));
        EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
        EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
        EXPECT_THAT(Rect(floating), ElementsAre(300, 50, 320, 120));
        EXPECT_THAT(Boxes(), IsEmpty());
        // Closing the window after each round leaves the next variant only its own new floating
        // window to find.
        FakeDesktopCloseWindow(floating);
    }
}

TEST_F(PanelPlacementTest, RefusedClickIsSentAgainAfterAPause) {
    Docked();
    Floating();
    // The placement is started by hand rather than through Place(), so the refusal can be armed
    // after the log is cleared and before placing.
    PanelPlacementStart(kCdu2PanelPlacement, nullptr, ini_);
    FakeDesktopClearLog();
    // Only the first input is refused. The log shows it marked "refused", then a 100 ms pause,
    // then the same event sent again.
    FakeDesktopRefuseInput(1);
    ASSERT_TRUE(PlacePanelWindow());
    const std::vector<std::string> log = FakeDesktopLog(kFakeInput | kFakePause);
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "refused mouse 8319,20479 move abs right-down");
    EXPECT_EQ(log[1], "pause 100");
    EXPECT_EQ(log[2], "mouse 8319,20479 move abs right-down");
    EXPECT_EQ(log[3], "pause 100");
}

TEST_F(PanelPlacementTest, TextThatIsNoNumberPlacesAtZeroAndHugeValuesStayDefined) {
    const DesktopWindow floating = Floating();
    // "left" gives 0, "  -40px" gives -40 (leading blanks skipped, trailing text ignored) and
    // "+60" gives 60. Only Win_X, Win_Y and the height are checked.
    WriteProfile(kPanelName, "left", "  -40px", "99999999999", "+60");
    ASSERT_TRUE(Place(kSmallBriskoPanelPlacement));
    EXPECT_EQ(Outer(floating).left, 0);
    EXPECT_EQ(Outer(floating).top, -40);
    EXPECT_EQ(Outer(floating).bottom - Outer(floating).top, 60);

    // Stovik computes its click points from Win_H: the lowest value must not overflow.
    Docked();
    // Stovik subtracts from Win_H to find its click points, so the most negative height must still
    // give a defined result and let the placement succeed.
    WriteProfile(kPanelName, "0", "0", "10", "-99999999999");
    EXPECT_TRUE(Place(kStovikPanelPlacement));
}

TEST_F(PanelPlacementTest, SecondPlacementMovesTheWindowAgainButOpensNoSecondDialog) {
    const DesktopWindow floating = Floating();
    ASSERT_TRUE(Place(kBriskoPanelPlacement));
    CUiDialog* first = Dialog();
    ASSERT_NE(first, nullptr);
    WriteProfile(kPanelName, "10", "20", "200", "100");

    // The second pass finds the panel already floating, so it only moves it.
    ASSERT_TRUE(Place(kBriskoPanelPlacement));
    EXPECT_EQ(Dialog(), first);
    EXPECT_THAT(Rect(floating), ElementsAre(10, 20, 200, 100));
    // Only the view-read pause and the final wait remain. The pair of 100 ms pauses seen in the
    // first test came from showing and moving a new dialog, and none is shown here.
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 100", "pause 500"));

    ClosePanelConfigDialog();
    EXPECT_FALSE(PanelConfigDialogExists());
    ASSERT_TRUE(Place(kBriskoPanelPlacement)); // the next load's dialog
    EXPECT_TRUE(PanelConfigDialogExists());
}

TEST_F(PanelPlacementTest, KeyMapWindowSlotHoldsThePlacedWindowAlsoWhenNoneIsFound) {
    // When a slot is passed, the found window goes into the slot and PlacedPanelWindow stays null.
    DesktopWindow keyMapWindow = nullptr;
    const DesktopWindow floating = Floating();
    ASSERT_TRUE(Place(kCdu2PanelPlacement, &keyMapWindow));
    EXPECT_EQ(keyMapWindow, floating);
    EXPECT_EQ(PlacedPanelWindow, nullptr);

    FakeDesktopCloseWindow(floating);
    // On failure the slot is reset to nullptr rather than keeping the window from the previous
    // call.
    EXPECT_FALSE(Place(kCdu2PanelPlacement, &keyMapWindow));
    EXPECT_EQ(keyMapWindow, nullptr);
}

// ---- failures ----

TEST_F(PanelPlacementTest, EachMissingProfileKeyFailsWithTheInvalidParametersMessage) {
    Floating();
    for (const char* key : {"Win_Name", "Win_X", "Win_Y", "Win_W", "Win_H"}) {
        SCOPED_TRACE(key);
        UiFakeReset();
        // All keys are rewritten on each pass so that only one key is empty at a time. An empty
        // value counts as missing.
        WriteProfile(kPanelName, "1", "2", "3", "4");
        ProfileWriteText(kSection, key, "", kIniPath);
        EXPECT_FALSE(Place(kStovikPanelPlacement));
        ASSERT_EQ(UiFakeMessageBoxes().size(), 1u);
        EXPECT_EQ(UiFakeMessageBoxes()[0].text, kInvalidText);
        EXPECT_EQ(UiFakeMessageBoxes()[0].caption, "Kestov/Stovik");
        EXPECT_EQ(UiFakeMessageBoxes()[0].icon, UiIcon::Stop);
        // An owner id of 0 means the box belongs to no dialog, because the failure comes before
        // any dialog exists.
        EXPECT_EQ(UiFakeMessageBoxes()[0].ownerTemplateId, 0);
        // The profile is checked before the view is read, so a bad profile never reaches the
        // simulator.
        EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    }
}

TEST_F(PanelPlacementTest, WithoutTheSimulatorNothingIsShown) {
    Floating();
    SimMainWindow = nullptr;
    // A null main window ends the placement at once: no message box and no desktop event at all.
    EXPECT_FALSE(Place(kBriskoPanelPlacement));
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

TEST_F(PanelPlacementTest, PanelThatDoesNotFloatIsReportedByName) {
    // No floating window ever appears, so the search after the clicks fails and the message names
    // the panel from Win_Name.
    Docked(); // the simulator ignores the clicks
    EXPECT_FALSE(Place(kCdu2PanelPlacement));
    EXPECT_THAT(Boxes(),
                ElementsAre("Kestov/CDU-II: Panel window named \"Overhead\" is NOT found or fail "
                            "to undock"));
    EXPECT_EQ(UiFakeMessageBoxes()[0].icon, UiIcon::Exclamation);
    EXPECT_FALSE(PanelConfigDialogExists());
}

TEST_F(PanelPlacementTest, CockpitNotIn2DWarnsTwiceThenFails) {
    Floating();
    FsuipcFakeSetValue(0x8320, 1, 2);
    // Brisko reads the view twice, with a warning and a 100 ms pause after each read, and gives up
    // when the second read is still not 2D.
    EXPECT_FALSE(Place(kBriskoPanelPlacement));
    EXPECT_THAT(
        Boxes(),
        ElementsAre("Kestov/Brisko: Set Cockpit Mode to 2D-Cockpit for panel window undocking",
                    "Kestov/Brisko: Be sure Cockpit view mode to 2D for Brisko's panel window "
                    "undocking"));
    EXPECT_EQ(FsuipcFakeLog().size(), 2u);
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 100", "pause 100"));

    UiFakeReset();
    EXPECT_FALSE(Place(kStovikPanelPlacement));
    ASSERT_EQ(UiFakeMessageBoxes().size(), 2u);
    // Stovik's second warning names its own panel, and its caption omits the module prefix checked
    // in the Brisko case.
    EXPECT_EQ(UiFakeMessageBoxes()[1].text,
              "Be sure Cockpit view mode to 2D for Stovik's panel window undocking");
    EXPECT_EQ(UiFakeMessageBoxes()[1].icon, UiIcon::Exclamation);
}

TEST_F(PanelPlacementTest, UserSwitchingTo2DDuringTheWarningLetsThePlacementGoOn) {
    const DesktopWindow floating = Floating();
    FsuipcFakeSetValue(0x8320, 1, 3);
    // The user switches while the first warning is open: after the first read's pause.
    ClockSetPauseHook([](std::uint32_t) { FsuipcFakeSetValue(0x8320, 1, 1); });
    // The hook sets the view to 2D during the pause after the first warning, so the second read
    // passes. Only that one warning box is shown.
    EXPECT_TRUE(Place(kBriskoPanelPlacement));
    FakeDesktopReset(); // recorded pauses again, for TearDown
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(PlacedPanelWindow, floating);
}

TEST_F(PanelPlacementTest, UnansweredViewReadCountsAsNot2D) {
    Floating();
    FsuipcFakeRefuseRead(0x8320);
    // A refused read is treated as "not 2D", so both warnings appear, just as when the view value
    // is wrong.
    EXPECT_FALSE(Place(kStovikPanelPlacement));
    EXPECT_EQ(Boxes().size(), 2u);
}

// ---- the dialog ----

struct NudgeCase {
    int button;
    std::vector<int> rect;  // x, y, width, height after the click
    std::vector<int> edits; // the edits it refreshes
};

TEST_F(PanelPlacementTest, DialogButtonsMoveAndResizeThePlacedWindow) {
    // From 300, 50, 320 x 120.
    const NudgeCase cases[] = {
        {IDC_PANEL_UP10, {300, 40, 320, 120}, {IDC_PANEL_Y}},
        {IDC_PANEL_UP1, {300, 49, 320, 120}, {IDC_PANEL_Y}},
        {IDC_PANEL_DOWN1, {300, 51, 320, 120}, {IDC_PANEL_Y}},
        {IDC_PANEL_DOWN10, {300, 60, 320, 120}, {IDC_PANEL_Y}},
        {IDC_PANEL_LEFT10, {290, 50, 320, 120}, {IDC_PANEL_X}},
        {IDC_PANEL_LEFT1, {299, 50, 320, 120}, {IDC_PANEL_X}},
        {IDC_PANEL_RIGHT1, {301, 50, 320, 120}, {IDC_PANEL_X}},
        {IDC_PANEL_RIGHT10, {310, 50, 320, 120}, {IDC_PANEL_X}},
        {IDC_PANEL_TALLER10, {300, 45, 320, 130}, {IDC_PANEL_Y, IDC_PANEL_H}},
        {IDC_PANEL_TALLER2, {300, 49, 320, 122}, {IDC_PANEL_Y, IDC_PANEL_H}},
        {IDC_PANEL_SHORTER2, {300, 51, 320, 118}, {IDC_PANEL_Y, IDC_PANEL_H}},
        {IDC_PANEL_SHORTER10, {300, 55, 320, 110}, {IDC_PANEL_Y, IDC_PANEL_H}},
        {IDC_PANEL_NARROWER10, {305, 50, 310, 120}, {IDC_PANEL_X, IDC_PANEL_W}},
        {IDC_PANEL_NARROWER2, {301, 50, 318, 120}, {IDC_PANEL_X, IDC_PANEL_W}},
        {IDC_PANEL_WIDER2, {299, 50, 322, 120}, {IDC_PANEL_X, IDC_PANEL_W}},
        {IDC_PANEL_WIDER10, {295, 50, 330, 120}, {IDC_PANEL_X, IDC_PANEL_W}},
    };
    const DesktopWindow floating = Floating();
    ASSERT_TRUE(Place(kBriskoPanelPlacement));
    CUiDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    const int editIds[] = {IDC_PANEL_X, IDC_PANEL_Y, IDC_PANEL_W, IDC_PANEL_H};
    for (const NudgeCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts from the same rectangle. Every edit is first set to "?" so the check
        // can tell which edits the button rewrote and which it left alone.
        DesktopSetWindowPos(floating, nullptr, 300, 50, 320, 120, 0);
        for (int id : editIds)
            UiFakeTypeText(dialog, id, "?");
        ASSERT_TRUE(UiFakeClick(dialog, c.button));
        EXPECT_EQ(Rect(floating), c.rect);
        // Every nudge moves the panel back directly under the simulator's window.
        EXPECT_EQ(FakeDesktopZOrder()[1], floating); // behind the simulator again
        const UiFakeSnapshot shown = UiFakeRead(dialog);
        for (int i = 0; i < 4; ++i) {
            const bool refreshed =
                std::find(c.edits.begin(), c.edits.end(), editIds[i]) != c.edits.end();
            EXPECT_EQ(shown.Text(editIds[i]), refreshed ? std::to_string(c.rect[i]) : "?")
                << editIds[i];
        }
    }

    // The size buttons keep the centre: "W" twice is 4 px wider, 2 px further left.
    DesktopSetWindowPos(floating, nullptr, 300, 50, 320, 120, 0);
    UiFakeClick(dialog, IDC_PANEL_WIDER2);
    UiFakeClick(dialog, IDC_PANEL_WIDER2);
    EXPECT_THAT(Rect(floating), ElementsAre(298, 50, 324, 120));
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_F(PanelPlacementTest, SaveWritesTheRectangleOnTheScreenAndTheNextStartUpUsesIt) {
    const DesktopWindow floating = Floating();
    WriteProfile(kPanelName, "5", "3", "320", "120");
    ASSERT_TRUE(Place(kBriskoPanelPlacement));
    CUiDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // Starting from (5, 3, 320, 120): LEFT10 gives x = -5, UP10 gives y = -7, and WIDER10 gives x
    // = -10 with width 330. Save writes those numbers as they are on screen, negatives included.
    UiFakeClick(dialog, IDC_PANEL_LEFT10);
    UiFakeClick(dialog, IDC_PANEL_UP10);
    UiFakeClick(dialog, IDC_PANEL_WIDER10);
    ASSERT_TRUE(UiFakeClick(dialog, IDC_PANEL_SAVE));

    EXPECT_EQ(ReadKey("Win_X"), "-10");
    EXPECT_EQ(ReadKey("Win_Y"), "-7");
    EXPECT_EQ(ReadKey("Win_W"), "330");
    EXPECT_EQ(ReadKey("Win_H"), "120");
    EXPECT_EQ(ReadKey("Win_Name"), kPanelName);
    const UiFakeSnapshot shown = UiFakeRead(dialog);
    EXPECT_EQ(shown.Text(IDC_PANEL_X), "-10");
    EXPECT_EQ(shown.Text(IDC_PANEL_W), "330");

    // The window is moved away first, so that the next placement can only have taken -10, -7, 330,
    // 120 from the saved profile.
    DesktopSetWindowPos(floating, nullptr, 0, 0, 50, 50, 0);
    ASSERT_TRUE(Place(kBriskoPanelPlacement));
    EXPECT_THAT(Rect(floating), ElementsAre(-10, -7, 330, 120));
}

TEST_F(PanelPlacementTest, TypedValuesTakeEffectOnRedrawAfterTheProfilePlacement) {
    const DesktopWindow floating = Floating();
    ASSERT_TRUE(Place(kSmallBriskoPanelPlacement));
    CUiDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    UiFakeTypeText(dialog, IDC_PANEL_X, "-20");
    UiFakeTypeText(dialog, IDC_PANEL_Y, "40");
    UiFakeTypeText(dialog, IDC_PANEL_W, "250");
    // An edit with no number reads as 0, so the redraw sets a height of 0.
    UiFakeTypeText(dialog, IDC_PANEL_H, "x"); // no number: 0
    // Typing alone moves nothing. The rectangle changes only when Redraw is clicked.
    EXPECT_THAT(Rect(floating), ElementsAre(300, 50, 320, 120));

    FakeDesktopClearLog();
    ASSERT_TRUE(UiFakeClick(dialog, IDC_PANEL_REDRAW));
    EXPECT_THAT(Rect(floating), ElementsAre(-20, 40, 250, 0));
    // The profile placement (foreground, its final pause), then the typed rectangle.
    EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 500", "pause 100"));
    EXPECT_EQ(Dialog(), dialog);
    // Redraw does not write to the profile. Only Save does.
    EXPECT_EQ(ReadKey("Win_X"), "300"); // nothing saved
}

TEST_F(PanelPlacementTest, CloseBoxAndOkLeaveTheDialogOpen) {
    Floating();
    ASSERT_TRUE(Place(kCdu2PanelPlacement));
    CUiDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // Neither key closes the dialog. The dialog stays open until ClosePanelConfigDialog is called.
    UiFakePressKey(dialog, 27); // Esc: the cancel command
    UiFakePressKey(dialog, 13); // Enter
    EXPECT_TRUE(PanelConfigDialogExists());
}

TEST_F(PanelPlacementTest, ButtonsWithoutAPlacedWindowDoNothing) {
    const DesktopWindow floating = Floating();
    ASSERT_TRUE(Place(kCdu2PanelPlacement));
    CUiDialog* dialog = Dialog();
    FakeDesktopCloseWindow(floating);
    // The failed search leaves no placed window, while the dialog from the first placement stays
    // open.
    EXPECT_FALSE(Place(kCdu2PanelPlacement)); // fails at the search: no window now
    ASSERT_TRUE(UiFakeClick(dialog, IDC_PANEL_RIGHT10));
    // The click is still accepted, and the X edit then reads 10 rather than the 300 it showed when
    // it opened.
    EXPECT_EQ(UiFakeRead(dialog).Text(IDC_PANEL_X), "10");
}

} // namespace
