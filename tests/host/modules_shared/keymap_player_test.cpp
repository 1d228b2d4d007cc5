// Key-map playback on the in-memory desktop: what reaches the desktop, in order, for key
// steps, mouse steps and their windows, with the pauses between.
//
// The screen is 65536 x 65536 pixels here, so a mouse record's absolute coordinates are the
// screen point itself and the log reads as screen points.
#include "keymap_player.h"

#include "desktop_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr std::int32_t kSleep = 50;

KeyMapStep Key(std::uint32_t vk, std::uint32_t scan, bool extended = false) {
    return KeyMapKeyStep(vk, scan, extended);
}
KeyMapStep Mouse(std::uint32_t code, std::int32_t x, std::int32_t y) {
    return KeyMapMouseStep(code, x, y);
}

class KeyMapPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        FakeDesktopSetScreenSize(65536, 65536);
        sim_ = MakeWindow("FS98MAIN", "Flight Simulator", nullptr, 0, 0, 1024, 768);
        FakeDesktopSetForeground(sim_);
        FakeDesktopSetCursor(7, 9);
        simMainWindow_ = sim_;
    }
    void TearDown() override { FakeDesktopStopRecordingPauses(); }

    DesktopWindow MakeWindow(const char* className, const char* caption, DesktopWindow parent,
                             int x, int y, int width, int height) {
        FakeWindowSetup setup;
        setup.className = className;
        setup.caption = caption;
        setup.parent = parent;
        setup.clientX = x;
        setup.clientY = y;
        setup.clientWidth = width;
        setup.clientHeight = height;
        return FakeDesktopCreateWindow(setup);
    }

    // A docked panel at screen client position (x, y).
    DesktopWindow Docked(const char* caption, int x, int y, int width, int height) {
        return MakeWindow("FS98CHILD", caption, sim_, x, y, width, height);
    }

    void Block(int block, const char* caption, std::int32_t width, std::int32_t height) {
        PanelWindowBlock b{};
        std::snprintf(b.caption, sizeof b.caption, "%s", caption);
        b.width = width;
        b.height = height;
        image_->SetBlock(block, b);
    }

    void Slot(int slot, const std::vector<KeyMapStep>& steps) {
        for (std::size_t j = 0; j < steps.size(); ++j)
            image_->SetStep(slot, static_cast<int>(j), steps[j]);
    }

    // Switches to another unit's image (empty).
    void UseUnit(KeyMapUnit unit) { image_ = std::make_unique<KeyMapImage>(unit); }

    KeyMapPlayer Player() { return KeyMapPlayer{image_.get(), handles_, &simMainWindow_, &sleep_}; }

    // Plays slot with an empty log first; the log of what it did.
    std::vector<std::string> Play(int slot, bool* played = nullptr, unsigned mask = kFakeAll) {
        FakeDesktopClearLog();
        const bool result = PlayKeyMapSlot(Player(), slot);
        if (played)
            *played = result;
        return FakeDesktopLog(mask);
    }

    std::unique_ptr<KeyMapImage> image_ = std::make_unique<KeyMapImage>(KeyMapUnit::Tarvik);
    DesktopWindow handles_[kKeyMapMaxBlocks] = {};
    DesktopWindow simMainWindow_ = nullptr;
    std::int32_t sleep_ = kSleep;
    DesktopWindow sim_ = nullptr;
};

// ---- key steps ----

// Six key steps: six presses, a pause, six releases in reverse order, a pause; no window is
// searched and the cursor is not touched. The extended key is released as an extended key.
TEST_F(KeyMapPlayerTest, SixKeyStepsArePressedTogetherAndReleasedInReverse) {
    Slot(7, {Key(0x11, 0x1D), Key(0x10, 0x2A), Key(0x46, 0x21), Key(0x47, 0x22),
             Key(0x27, 0x4D, true), Key(0x48, 0x23)});
    bool played = false;
    EXPECT_THAT(Play(7, &played),
                ElementsAre("key 0x11/0x1d down", "key 0x10/0x2a down", "key 0x46/0x21 down",
                            "key 0x47/0x22 down", "key 0x27/0x4d down ext", "key 0x48/0x23 down",
                            "pause 50", "key 0x48/0x23 up", "key 0x27/0x4d up ext",
                            "key 0x47/0x22 up", "key 0x46/0x21 up", "key 0x10/0x2a up",
                            "key 0x11/0x1d up", "pause 50"));
    EXPECT_TRUE(played);
}

// The press carries the step's flags as stored; the release only the key-up and extended
// flags; a key step's code and scan code give their low 16 bits.
TEST_F(KeyMapPlayerTest, KeyFieldsAndFlags) {
    Slot(8, {KeyMapStep{0x12340041, 0xABCD001E, 0}, KeyMapStep{0xA3, 0x1D, 1},
             KeyMapStep{0x2D, 0x52, 0x09}});
    EXPECT_THAT(Play(8, nullptr, kFakeInput),
                ElementsAre("key 0x41/0x1e down", "key 0xa3/0x1d down ext",
                            "key 0x2d/0x52 down ext flags 0x0008", "key 0x2d/0x52 up ext",
                            "key 0xa3/0x1d up ext", "key 0x41/0x1e up"));
}

TEST_F(KeyMapPlayerTest, EmptySlotSendsNothing) {
    Slot(9, {KeyMapStep{0, 0, 0}, Key(0x41, 0x1E), Mouse(MouseLeftClick, 5, 5)});
    for (int slot : {9, 10, 0, -1, 65, 100000}) {
        bool played = true;
        EXPECT_THAT(Play(slot, &played), IsEmpty()) << "slot " << slot;
        EXPECT_FALSE(played) << "slot " << slot;
    }
}

TEST_F(KeyMapPlayerTest, SleepTimeZeroOrLessGivesNoPause) {
    Slot(7, {Key(0x41, 0x1E)});
    for (std::int32_t sleep : {0, -20}) {
        sleep_ = sleep;
        EXPECT_THAT(Play(7), ElementsAre("key 0x41/0x1e down", "key 0x41/0x1e up"));
    }
}

// The simulator's main window is brought to the foreground before the input when it is not
// there; without a main window input goes wherever the focus is.
TEST_F(KeyMapPlayerTest, SimulatorIsBroughtToTheFrontFirst) {
    Slot(7, {Key(0x41, 0x1E)});
    FakeDesktopSetForeground(MakeWindow("Other", "Kestov2", nullptr, 0, 0, 100, 100));
    EXPECT_THAT(Play(7), ElementsAre("front \"Flight Simulator\"", "key 0x41/0x1e down", "pause 50",
                                     "key 0x41/0x1e up", "pause 50"));

    simMainWindow_ = nullptr;
    FakeDesktopSetForeground(nullptr);
    EXPECT_THAT(Play(7),
                ElementsAre("key 0x41/0x1e down", "pause 50", "key 0x41/0x1e up", "pause 50"));
}

// A refused record is tried again after 100 ms; after three more refusals it is given up and
// playback goes on.
TEST_F(KeyMapPlayerTest, RefusedInputIsRetriedThenGivenUp) {
    Slot(7, {Key(0x41, 0x1E), Key(0x42, 0x30)});
    sleep_ = 0;
    FakeDesktopRefuseInput(2);
    EXPECT_THAT(Play(7),
                ElementsAre("refused key 0x41/0x1e down", "pause 100", "refused key 0x41/0x1e down",
                            "pause 100", "key 0x41/0x1e down", "key 0x42/0x30 down",
                            "key 0x42/0x30 up", "key 0x41/0x1e up"));
    FakeDesktopRefuseInput(4);
    EXPECT_THAT(Play(7),
                ElementsAre("refused key 0x41/0x1e down", "pause 100", "refused key 0x41/0x1e down",
                            "pause 100", "refused key 0x41/0x1e down", "pause 100",
                            "refused key 0x41/0x1e down", "key 0x42/0x30 down", "key 0x42/0x30 up",
                            "key 0x41/0x1e up"));
}

TEST_F(KeyMapPlayerTest, RepeatPlaysTheSlotTenTimes) {
    Slot(7, {Key(0x41, 0x1E)});
    FakeDesktopClearLog();
    EXPECT_TRUE(PlayKeyMapSlotRepeat(Player(), 7));
    std::vector<std::string> once = {"key 0x41/0x1e down", "pause 50", "key 0x41/0x1e up",
                                     "pause 50"};
    std::vector<std::string> tenTimes;
    for (int i = 0; i < 10; ++i)
        tenTimes.insert(tenTimes.end(), once.begin(), once.end());
    EXPECT_THAT(FakeDesktopLog(), ElementsAreArray(tenTimes));

    FakeDesktopClearLog();
    EXPECT_FALSE(PlayKeyMapSlotRepeat(Player(), 8));
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

// ---- mouse steps ----

// Recorded at 800 x 600, now 1000 x 600: x scaled by 1.25, y by 1, then mapped to the screen;
// the windows are searched first and the cursor goes back at the end.
TEST_F(KeyMapPlayerTest, MouseStepIsScaledToTheWindowsCurrentSize) {
    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 100, 50, 1000, 600);
    Slot(5, {Mouse(MouseLeftClick, 400, 300)});
    bool played = false;
    EXPECT_THAT(
        Play(5, &played),
        ElementsAre("find FS98MAIN * -> \"Flight Simulator\"",
                    "find in \"Flight Simulator\" FS98CHILD \"AP/C Panel\" -> \"AP/C Panel\"",
                    "mouse 600,350 move abs left-down", "mouse 600,350 move abs left-up",
                    "pause 50", "pause 50", "cursor 7,9"));
    EXPECT_TRUE(played);
}

TEST_F(KeyMapPlayerTest, AtTheRecordedSizeThePointIsOnlyMapped) {
    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 100, 50, 800, 600);
    Slot(5, {Mouse(MouseLeftClick, 400, -3)});
    EXPECT_THAT(Play(5, nullptr, kFakeInput),
                ElementsAre("mouse 500,47 move abs left-down", "mouse 500,47 move abs left-up"));
}

// A window never found while recording kept a size of 0: its points are used unscaled, in
// the window's client coordinates.
TEST_F(KeyMapPlayerTest, RecordedSizeZeroUsesThePointUnscaledInTheWindow) {
    Docked("AP/C Panel", 100, 50, 1000, 600);
    Slot(5, {Mouse(MouseLeftClick, 400, 300)});
    for (auto size : {std::pair<int, int>{0, 600}, {800, 0}, {0, 0}}) {
        Block(0, "AP/C Panel", size.first, size.second);
        EXPECT_THAT(Play(5, nullptr, kFakeInput), ElementsAre("mouse 500,350 move abs left-down",
                                                              "mouse 500,350 move abs left-up"))
            << size.first << " x " << size.second;
    }
}

TEST_F(KeyMapPlayerTest, MoveOnlyStepSearchesButSendsNothing) {
    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 100, 50, 800, 600);
    Slot(5, {Mouse(MouseMoveOnly, 400, 300)});
    bool played = false;
    EXPECT_THAT(Play(5, &played, kFakeInput | kFakePause | kFakeCursor),
                ElementsAre("pause 50", "pause 50", "cursor 7,9"));
    EXPECT_TRUE(played);
    EXPECT_EQ(FakeDesktopEvents(kFakeFind).size(), 2u);
}

TEST_F(KeyMapPlayerTest, EachMouseCodeSendsItsRecords) {
    struct Case {
        std::uint32_t code;
        std::vector<std::string> records;
    };
    const std::string at = "mouse 20,30 move abs";
    const Case cases[] = {
        {MouseLeftClick, {at + " left-down", at + " left-up"}},
        {MouseLeftDoubleClick,
         {at + " left-down", at + " left-up", at + " left-down", at + " left-up"}},
        {MouseRightClick, {at + " right-down", at + " right-up"}},
        {MouseWheelUp, {at + " wheel 120"}},
        {MouseWheelDown, {at + " wheel -120"}},
        {MouseMoveOnly, {}},
        {0xFFF0, {}},
        {0xFFFB, {}},
        {0x0001FFFE, {}}, // a mouse step (bits 4-15 set) that names no action
    };
    for (const Case& c : cases) {
        Slot(0, {Mouse(c.code, 20, 30)}); // slot 0 has no window: the point is on the screen
        bool played = false;
        EXPECT_THAT(Play(0, &played, kFakeInput), ElementsAreArray(c.records))
            << std::hex << c.code;
        EXPECT_TRUE(played);
    }
}

// The keys before a click stay held during it.
TEST_F(KeyMapPlayerTest, ClickBetweenHeldKeys) {
    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 100, 50, 800, 600);
    Slot(5, {Key(0x11, 0x1D), Mouse(MouseRightClick, 10, 20), Key(0x46, 0x21)});
    EXPECT_THAT(Play(5, nullptr, kFakeInput | kFakePause | kFakeCursor),
                ElementsAre("key 0x11/0x1d down", "mouse 110,70 move abs right-down",
                            "mouse 110,70 move abs right-up", "key 0x46/0x21 down", "pause 50",
                            "key 0x46/0x21 up", "key 0x11/0x1d up", "pause 50", "cursor 7,9"));
}

// The unit's window table picks the window: every block's window lies elsewhere, so the
// click tells which one mapped the point. Tarvik slots 1-4 go through the AP/C window, as the
// mapper records them.
TEST_F(KeyMapPlayerTest, WindowTableOfEachUnitPicksTheWindow) {
    struct Case {
        KeyMapUnit unit;
        int slot;
        int block; // -1: no window, the point is a screen point
    };
    const Case cases[] = {
        {KeyMapUnit::Tarvik, 1, 0},      {KeyMapUnit::Tarvik, 4, 0},  {KeyMapUnit::Tarvik, 5, 0},
        {KeyMapUnit::Tarvik, 34, 0},     {KeyMapUnit::Tarvik, 35, 1}, {KeyMapUnit::Tarvik, 49, 1},
        {KeyMapUnit::Tarvik, 50, 2},     {KeyMapUnit::Tarvik, 64, 2}, {KeyMapUnit::Tarvik, 0, -1},
        {KeyMapUnit::Ombrel, 73, 0},     {KeyMapUnit::Ombrel, 40, 1}, {KeyMapUnit::Ombrel, 72, 2},
        {KeyMapUnit::Brisko, 79, 3},     {KeyMapUnit::Brisko, 89, 2}, {KeyMapUnit::Brisko, 120, 4},
        {KeyMapUnit::SmallBrisko, 0, 0}, {KeyMapUnit::Cdu2, 68, 0},   {KeyMapUnit::Cdu, 71, 0},
    };
    const char* captions[] = {"Panel 0", "Panel 1", "Panel 2", "Panel 3", "Panel 4"};
    for (int b = 0; b < kKeyMapMaxBlocks; ++b)
        Docked(captions[b], 1000 * (b + 1), 2000, 800, 600);
    for (const Case& c : cases) {
        UseUnit(c.unit);
        for (int b = 0; b < image_->BlockCount(); ++b)
            Block(b, captions[b], 800, 600);
        Slot(c.slot, {Mouse(MouseLeftClick, 400, 300)});
        const std::string point =
            c.block < 0 ? "400,300" : std::to_string(1000 * (c.block + 1) + 400) + ",2300";
        EXPECT_THAT(Play(c.slot, nullptr, kFakeInput),
                    ElementsAre("mouse " + point + " move abs left-down",
                                "mouse " + point + " move abs left-up"))
            << image_->Layout().unitName << " slot " << c.slot;
    }
}

// Docked first, then floating; a window found nowhere is searched five times, 100 ms apart,
// and its point is taken as a screen point.
TEST_F(KeyMapPlayerTest, PanelWindowsAreSearchedDockedThenFloatingFiveTimes) {
    Block(0, "Overhead", 800, 600);
    Block(1, "Missing", 800, 600);
    MakeWindow("FS98FLOAT", "Overhead", nullptr, 300, 200, 1000, 600);
    Slot(5, {Mouse(MouseLeftClick, 400, 300)});
    Slot(35, {Mouse(MouseLeftClick, 400, 300)});
    sleep_ = 0;

    std::vector<std::string> want = {"find FS98MAIN * -> \"Flight Simulator\"",
                                     "find in \"Flight Simulator\" FS98CHILD \"Overhead\" -> none",
                                     "find FS98FLOAT \"Overhead\" -> \"Overhead\""};
    for (int i = 0; i < 5; ++i)
        want.insert(want.end(), {"find FS98MAIN * -> \"Flight Simulator\"",
                                 "find in \"Flight Simulator\" FS98CHILD \"Missing\" -> none",
                                 "find FS98FLOAT \"Missing\" -> none", "pause 100"});
    want.insert(want.end(), {"mouse 800,500 move abs left-down", "mouse 800,500 move abs left-up"});
    EXPECT_THAT(Play(5, nullptr, kFakeFind | kFakePause | kFakeInput), ElementsAreArray(want));

    // Slot 35 belongs to the missing AP/M window: its point is used on the screen.
    EXPECT_THAT(Play(35, nullptr, kFakeInput),
                ElementsAre("mouse 400,300 move abs left-down", "mouse 400,300 move abs left-up"));
}

// Without the simulator's main window any top-level window with the caption will do.
TEST_F(KeyMapPlayerTest, WithoutTheSimulatorAnyWindowWithTheCaption) {
    simMainWindow_ = nullptr;
    Block(0, "AP/C Panel", 800, 600);
    MakeWindow("SomeClass", "AP/C Panel", nullptr, 100, 50, 800, 600);
    Slot(5, {Mouse(MouseLeftClick, 400, 300)});
    EXPECT_THAT(Play(5),
                ElementsAre("find * \"AP/C Panel\" -> \"AP/C Panel\"",
                            "mouse 500,350 move abs left-down", "mouse 500,350 move abs left-up",
                            "pause 50", "pause 50", "cursor 7,9"));
}

// An empty caption is not searched: the block keeps the handle it had (none at load, so the
// point is a screen point).
TEST_F(KeyMapPlayerTest, EmptyCaptionKeepsTheHandle) {
    Slot(5, {Mouse(MouseLeftClick, 400, 300)});
    EXPECT_THAT(Play(5, nullptr, kFakeFind | kFakeInput),
                ElementsAre("mouse 400,300 move abs left-down", "mouse 400,300 move abs left-up"));

    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 100, 50, 800, 600);
    Play(5);
    ASSERT_NE(handles_[0], nullptr);
    Block(0, "", 800, 600);
    EXPECT_THAT(Play(5, nullptr, kFakeFind | kFakeInput),
                ElementsAre("mouse 500,350 move abs left-down", "mouse 500,350 move abs left-up"));
}

// A real screen size: the absolute coordinates put the cursor on the intended pixel.
TEST_F(KeyMapPlayerTest, AbsoluteCoordinatesLandOnThePoint) {
    FakeDesktopSetScreenSize(1280, 1024);
    Block(0, "AP/C Panel", 800, 600);
    Docked("AP/C Panel", 101, 53, 1000, 600);
    Slot(5, {Mouse(MouseLeftClick, 799, 599)});
    sleep_ = 0;
    FakeDesktopClearLog();
    // The cursor is put back after the play: read it from the inserted records instead.
    PlayKeyMapSlot(Player(), 5);
    const auto inputs = FakeDesktopEvents(kFakeInput);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].input.dx * 1280 / 65536, 101 + 999);
    EXPECT_EQ(inputs[0].input.dy * 1024 / 65536, 53 + 599);
}

} // namespace
