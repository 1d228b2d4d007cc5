// The CDU slot player linked into the test (cdu_fixture.h): the input records and pauses
// of a slot's steps, and where its mouse steps land with and without the panel window.
#include "cdu_fixture.h"
#include "cdu_keys.h"

#include <gmock/gmock.h>

#include <climits>
#include <vector>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr unsigned kPlayLog = kFakeInput | kFakePause | kFakeForeground | kFakeCursor;

// Slot 11: column 1, row 2.
constexpr int kColumn = 1;
constexpr int kRow = 2;
constexpr int kSlot = 11;

void SetSlot(const std::vector<KeyMapStep>& steps) {
    for (int i = 0; i < static_cast<int>(steps.size()); ++i)
        ActiveKeyMap.SetStep(kSlot, i, steps[i]);
}

// A slot's steps as input: keys held together and released last first, mouse steps as
// complete actions, the sleep time after the presses and after the releases, the cursor put
// back after a mouse step; nothing behind the ending step, nothing at all for an empty
// slot. The simulator is brought to the front once, being there afterwards.
TEST_F(CduFixture, PlaysASlotsSteps) {
    const KeyMapStep a = KeyMapKeyStep(0x41, 0x1E, false);
    const KeyMapStep b = KeyMapKeyStep(0x42, 0x30, true);
    const KeyMapStep end{0, 0, 0};
    const struct {
        const char* name;
        std::int32_t sleepTime;
        std::vector<KeyMapStep> steps;
        bool played;
        std::vector<std::string> log;
    } cases[] = {
        {"keys around a click",
         20,
         {a, b, KeyMapMouseStep(MouseLeftClick, 200, 300), end, a},
         true,
         {"front \"Flight Simulator\"", "key 0x41/0x1e down", "key 0x42/0x30 down ext",
          "mouse 200,300 move abs left-down", "mouse 200,300 move abs left-up", "pause 20",
          "key 0x42/0x30 up ext", "key 0x41/0x1e up", "pause 20", "cursor 5,6"}},
        {"empty", 20, {end, a}, false, {}},
        {"six keys, no sleep time",
         0,
         {a, b, a, b, a, b},
         true,
         {"front \"Flight Simulator\"", "key 0x41/0x1e down", "key 0x42/0x30 down ext",
          "key 0x41/0x1e down", "key 0x42/0x30 down ext", "key 0x41/0x1e down",
          "key 0x42/0x30 down ext", "key 0x42/0x30 up ext", "key 0x41/0x1e up",
          "key 0x42/0x30 up ext", "key 0x41/0x1e up", "key 0x42/0x30 up ext", "key 0x41/0x1e up"}},
        {"mouse codes",
         -5,
         {KeyMapMouseStep(MouseLeftDoubleClick, 1, 2), KeyMapMouseStep(MouseRightClick, 3, 4),
          KeyMapMouseStep(MouseWheelUp, 5, 6), KeyMapMouseStep(MouseWheelDown, 7, 8),
          KeyMapMouseStep(MouseMoveOnly, 9, 9), KeyMapMouseStep(0x1FFF0, 9, 9)},
         true,
         {"front \"Flight Simulator\"", "mouse 1,2 move abs left-down",
          "mouse 1,2 move abs left-up", "mouse 1,2 move abs left-down",
          "mouse 1,2 move abs left-up", "mouse 3,4 move abs right-down",
          "mouse 3,4 move abs right-up", "mouse 5,6 move abs wheel 120",
          "mouse 7,8 move abs wheel -120", "cursor 5,6"}},
        {"a mouse step that sends nothing",
         10,
         {KeyMapMouseStep(0xFFF0, 9, 9)},
         true,
         {"front \"Flight Simulator\"", "pause 10", "pause 10", "cursor 5,6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveKeyMap = KeyMapImage(KeyMapUnit::Cdu);
        SetSlot(c.steps);
        SleepTime = c.sleepTime;
        FakeDesktopSetForeground(nullptr);
        FakeDesktopSetCursor(5, 6);
        FakeDesktopClearLog();
        EXPECT_EQ(PlayCduKeyMapSlot(kColumn, kRow), c.played);
        EXPECT_THAT(FakeDesktopLog(kPlayLog), ElementsAreArray(c.log));
    }
}

// A mouse step recorded at (201, 150) in a panel recorded at 400 x 300: scaled to the
// panel window's client size unless that is the recorded one (or none was recorded), then
// mapped to the screen from the client area at (100, 50). Without the window, or with one
// closed since, the recorded point is a screen point. The player never searches.
TEST_F(CduFixture, MouseStepsLandInThePanelWindow) {
    enum Window { Found, NotFound, Closed };
    const struct {
        const char* name;
        Window window;
        int width, height;                 // its client size now
        std::int32_t recordedW, recordedH; // the block's
        const char* click;
    } cases[] = {
        {"recorded size", Found, 400, 300, 400, 300, "mouse 301,200 move abs left-down"},
        {"twice the width", Found, 800, 300, 400, 300, "mouse 502,200 move abs left-down"},
        {"one and a half, twice", Found, 600, 600, 400, 300, "mouse 401,350 move abs left-down"},
        {"nothing recorded", Found, 800, 600, 0, 0, "mouse 301,200 move abs left-down"},
        {"no window", NotFound, 800, 600, 400, 300, "mouse 201,150 move abs left-down"},
        {"window closed", Closed, 800, 600, 400, 300, "mouse 201,150 move abs left-down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveKeyMap = KeyMapImage(KeyMapUnit::Cdu);
        PanelWindowBlock block{};
        block.width = c.recordedW;
        block.height = c.recordedH;
        ActiveKeyMap.SetBlock(0, block); // no caption: nothing could be searched for
        SetSlot({KeyMapMouseStep(MouseLeftClick, 201, 150)});
        FakeWindowSetup panel;
        panel.className = "FS98CHILD";
        panel.parent = SimMainWindow;
        panel.clientX = 100;
        panel.clientY = 50;
        panel.clientWidth = c.width;
        panel.clientHeight = c.height;
        const DesktopWindow window = FakeDesktopCreateWindow(panel);
        CduPanelWindow = c.window == NotFound ? nullptr : window;
        if (c.window == Closed)
            FakeDesktopCloseWindow(window);
        FakeDesktopClearLog();
        EXPECT_TRUE(PlayCduKeyMapSlot(kColumn, kRow));
        const auto input = FakeDesktopLog(kFakeInput);
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(input[0], c.click);
        EXPECT_THAT(FakeDesktopLog(kFakeFind), IsEmpty());
        FakeDesktopCloseWindow(window);
    }
}

// Whatever a key-map file holds, a point is played without overflow, and an address
// outside the matrix plays nothing.
TEST_F(CduFixture, ExtremePointsAndAddresses) {
    PanelWindowBlock block{};
    block.width = 1;
    block.height = 1;
    ActiveKeyMap.SetBlock(0, block);
    SetSlot({KeyMapMouseStep(MouseLeftClick, INT_MAX, INT_MIN),
             KeyMapMouseStep(MouseRightClick, INT_MIN, INT_MAX)});
    FakeWindowSetup panel;
    panel.clientWidth = 4000;
    panel.clientHeight = 4000;
    CduPanelWindow = FakeDesktopCreateWindow(panel);
    EXPECT_TRUE(PlayCduKeyMapSlot(kColumn, kRow));
    EXPECT_EQ(FakeDesktopLog(kFakeInput).size(), 4u);

    for (int slot = 0; slot < 72; ++slot)
        ActiveKeyMap.SetStep(slot, 0, KeyMapKeyStep(0x41, 0x1E, false));
    FakeDesktopClearLog();
    EXPECT_FALSE(PlayCduKeyMapSlot(8, 0));
    EXPECT_FALSE(PlayCduKeyMapSlot(0, 9));
    EXPECT_FALSE(PlayCduKeyMapSlot(-1, 0));
    EXPECT_FALSE(PlayCduKeyMapSlot(INT_MAX, INT_MAX));
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

} // namespace
