// The CDU key matrix linked into the test, with the module started (cdu_fixture.h): which
// slots of which map a key or mode message plays, the attitude page keys, the frame slot,
// the mode switch and the search for the active map's window.
#include "cdu_fixture.h"
#include "cdu_keys.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Every slot of both maps holds one key whose virtual key tells map and slot apart.
constexpr std::uint16_t kCduMarker = 0x100;
constexpr std::uint16_t kRadioMarker = 0x200;

enum class Mode { None, Radio, Cdu };

class CduKeysTest : public CduFixture {
  protected:
    void SetUp() override {
        CduFixture::SetUp();
        for (int slot = 0; slot < 72; ++slot) {
            CduKeyMap.SetStep(slot, 0, KeyMapKeyStep(kCduMarker + slot, 0x1E, false));
            RadioKeyMap.SetStep(slot, 0, KeyMapKeyStep(kRadioMarker + slot, 0x1E, false));
        }
        ActiveKeyMap = RadioKeyMap; // as every start-up leaves it
    }

    // The state a mode message leaves, set directly.
    static void SetMode(Mode mode) {
        CduMode = mode == Mode::Cdu;
        RadioMode = mode == Mode::Radio;
        ActiveKeyMap = mode == Mode::Cdu ? CduKeyMap : RadioKeyMap;
    }

    // The slots played since the log was last cleared, by the keys they pressed: "cdu 48",
    // "radio 53"; a left click as "click".
    static std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const FakeDesktopEvent& e : FakeDesktopEvents(kFakeInput)) {
            const DesktopInput& in = e.input;
            if (in.kind == DesktopInputKind::Mouse && (in.flags & kDesktopMouseLeftDown))
                played.push_back("click");
            if (in.kind != DesktopInputKind::Key || (in.flags & kDesktopKeyUp))
                continue;
            if (in.virtualKey >= kRadioMarker)
                played.push_back("radio " + std::to_string(in.virtualKey - kRadioMarker));
            else if (in.virtualKey >= kCduMarker)
                played.push_back("cdu " + std::to_string(in.virtualKey - kCduMarker));
        }
        return played;
    }
};

// Key messages in each mode: the slots played and what DisplaySource becomes (0 when left
// alone). In CDU mode a slot of key strokes is framed by slot 71, a slot that begins with a
// mouse step is not, and an empty slot still plays the frame. Only without the CDU mode do
// rows 4 and 5 of columns 0 to 2 show the attitude page. An address that is not a valid
// key plays slot 52 in Radio mode and nothing otherwise.
TEST_F(CduKeysTest, KeyMessagesPlayTheirSlots) {
    enum Slot48 { Key, MouseFirst, Empty };
    const struct {
        Mode mode;
        const char* message;
        Slot48 slot48;
        std::vector<std::string> played;
        std::int32_t displaySource;
    } cases[] = {
        {Mode::Cdu, "CDUR3C5", Key, {"cdu 71", "cdu 48", "cdu 71"}, 0},
        {Mode::Cdu, "CDUC5R3", Key, {"cdu 71", "cdu 48", "cdu 71"}, 0},
        {Mode::Cdu, "CDUR3C5", MouseFirst, {"click", "cdu 48"}, 0},
        {Mode::Cdu, "CDUR3C5", Empty, {"cdu 71", "cdu 71"}, 0},
        {Mode::Cdu, "CDUR4C2", Key, {"cdu 71", "cdu 22", "cdu 71"}, 0},
        {Mode::Cdu, "CDUR9C5", Key, {}, 0},
        {Mode::Cdu, "CDU", Key, {}, 0},
        {Mode::Radio, "CDUR3C5", Key, {"radio 48"}, 0},
        {Mode::Radio, "CDUR3C5", MouseFirst, {"click", "radio 48"}, 0},
        {Mode::Radio, "CDUR3C5", Empty, {}, 0},
        {Mode::Radio, "CDUR4C2", Key, {"radio 22"}, kDisplayAttitudePage},
        {Mode::Radio, "CDUC0R5", Key, {"radio 5"}, kDisplayAttitudePage},
        {Mode::Radio, "CDUR4C3", Key, {"radio 31"}, 0},
        {Mode::Radio, "CDUR6C0", Key, {"radio 6"}, 0},
        {Mode::Radio, "CDUR8C7", Key, {"radio 71"}, 0},
        {Mode::Radio, "CDUR0C0", Key, {"radio 0"}, 0},
        {Mode::Radio, "CDURAC1", Key, {"radio 10"}, 0}, // 'A' reads 1
        {Mode::Radio, "CDUR9C5", Key, {"radio 52"}, 0},
        {Mode::Radio, "CDUR3C8", Key, {"radio 52"}, 0},
        {Mode::Radio, "CDUR:C1", Key, {"radio 52"}, 0}, // ':' reads 10
        {Mode::Radio, "CDUR3", Key, {"radio 52"}, 0},
        {Mode::Radio, "CDUR1R3", Key, {"radio 52"}, 0}, // two rows, no column
        {Mode::Radio, "CDUX3Y5", Key, {"radio 52"}, 0},
        {Mode::Radio, "CDU", Key, {"radio 52"}, 0},
        {Mode::None, "CDUR3C5", Key, {"radio 48"}, 0},
        {Mode::None, "CDUR5C1", Key, {"radio 14"}, kDisplayAttitudePage},
        {Mode::None, "CDUR9C5", Key, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SetMode(c.mode);
        if (c.slot48 == MouseFirst) {
            const KeyMapStep key = ActiveKeyMap.Step(48, 0);
            ActiveKeyMap.SetStep(48, 0, KeyMapMouseStep(MouseLeftClick, 10, 20));
            ActiveKeyMap.SetStep(48, 1, key);
        } else if (c.slot48 == Empty) {
            ActiveKeyMap.SetStep(48, 0, KeyMapStep{0, 0, 0});
        }
        DisplaySource = kDisplayNone;
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.message), "");
        EXPECT_THAT(Played(), ElementsAreArray(c.played));
        EXPECT_EQ(DisplaySource, c.displaySource);
        EXPECT_EQ(CduMode, c.mode == Mode::Cdu);
        EXPECT_EQ(RadioMode, c.mode == Mode::Radio);
    }
}

// An unreadable key in Radio mode plays slot 52, pauses and searches the Radio map's
// window; its caption found docked in the simulator becomes the panel window.
TEST_F(CduKeysTest, UnreadableKeyInRadioModeSearchesTheWindow) {
    SetMode(Mode::Radio);
    ActiveKeyMap.SetCaption(0, "Radio Panel");
    FakeWindowSetup panel;
    panel.className = "FS98CHILD";
    panel.caption = "Radio Panel";
    panel.parent = SimMainWindow;
    const DesktopWindow docked = FakeDesktopCreateWindow(panel);
    FakeDesktopClearLog();
    Handle("CDUR9C9");
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause | kFakeFind),
                ElementsAre("key 0x234/0x1e down", "key 0x234/0x1e up", "pause 100",
                            "find FS98MAIN * -> \"Flight Simulator\"",
                            "find in \"Flight Simulator\" FS98CHILD \"Radio Panel\" -> "
                            "\"Radio Panel\""));
    EXPECT_EQ(CduPanelWindow, docked);
}

// The mode switch plays slot 53 of the map being left (only when its mode was chosen),
// then slot 53 of the map entered, and makes that map the active one.
TEST_F(CduKeysTest, ModeMessagesPlayTheModeSlotOfBothMaps) {
    const struct {
        const char* message;
        std::vector<std::string> played;
        bool cduMode;
    } steps[] = {
        {"CDUON", {"cdu 53"}, true},
        {"CDUON", {"cdu 53"}, true},
        {"CDUOF", {"cdu 53", "radio 53"}, false},
        {"CDUOF", {"radio 53"}, false},
        {"CDUON", {"radio 53", "cdu 53"}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(step.message), "");
        EXPECT_THAT(Played(), ElementsAreArray(step.played));
        EXPECT_EQ(CduMode, step.cduMode);
        EXPECT_EQ(RadioMode, !step.cduMode);
        const KeyMapImage& entered = step.cduMode ? CduKeyMap : RadioKeyMap;
        EXPECT_EQ(std::memcmp(ActiveKeyMap.Bytes(), entered.Bytes(), entered.Size()), 0);
    }
}

// "ON": the mode slot, 100 ms, then the CDU map's window searched (up to five tries 100 ms
// apart; none after the fifth). "OF": the mode slot and 100 ms, no search, and the panel
// window forgotten.
TEST_F(CduKeysTest, ModeMessagesPauseAndSetThePanelWindow) {
    CduKeyMap.SetCaption(0, "CDU Panel");
    const DesktopWindow stale = FakeDesktopCreateWindow(FakeWindowSetup{});
    CduPanelWindow = stale;
    Handle("CDUON");
    std::vector<std::string> expected = {"key 0x135/0x1e down", "key 0x135/0x1e up", "pause 100"};
    for (int attempt = 0; attempt < 5; ++attempt)
        expected.push_back("pause 100");
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakePause), ElementsAreArray(expected));
    EXPECT_EQ(CduPanelWindow, nullptr);

    FakeWindowSetup floating;
    floating.className = "FS98FLOAT";
    floating.caption = "CDU Panel";
    const DesktopWindow panel = FakeDesktopCreateWindow(floating);
    Handle("CDUON");
    EXPECT_EQ(CduPanelWindow, panel);

    FakeDesktopClearLog();
    Handle("CDUOF");
    EXPECT_THAT(FakeDesktopLog(),
                ElementsAre("key 0x135/0x1e down", "key 0x135/0x1e up", "key 0x235/0x1e down",
                            "key 0x235/0x1e up", "pause 100"));
    EXPECT_EQ(CduPanelWindow, nullptr);
}

// An empty caption searches nothing and keeps the window the matrix had.
TEST_F(CduKeysTest, EmptyCaptionKeepsThePanelWindow) {
    const DesktopWindow earlier = FakeDesktopCreateWindow(FakeWindowSetup{});
    CduPanelWindow = earlier;
    Handle("CDUON");
    EXPECT_THAT(FakeDesktopLog(kFakeFind), IsEmpty());
    EXPECT_EQ(CduPanelWindow, earlier);

    SetMode(Mode::Radio);
    FakeDesktopClearLog();
    Handle("CDUC9");
    EXPECT_THAT(FakeDesktopLog(kFakeFind), IsEmpty());
    EXPECT_EQ(CduPanelWindow, earlier);
}

// The search: docked in the simulator's main window before floating; without the main
// window, any top-level window with the caption.
TEST_F(CduKeysTest, SearchPrefersDockedPanels) {
    ActiveKeyMap.SetCaption(0, "Radio Panel");
    FakeWindowSetup setup;
    setup.caption = "Radio Panel";
    setup.className = "OTHER";
    const DesktopWindow other = FakeDesktopCreateWindow(setup);
    setup.className = "FS98FLOAT";
    const DesktopWindow floating = FakeDesktopCreateWindow(setup);
    setup.className = "FS98CHILD";
    setup.parent = SimMainWindow;
    const DesktopWindow docked = FakeDesktopCreateWindow(setup);

    FindCduPanelWindow();
    EXPECT_EQ(CduPanelWindow, docked);
    FakeDesktopCloseWindow(docked);
    FindCduPanelWindow();
    EXPECT_EQ(CduPanelWindow, floating);
    FakeDesktopCloseWindow(floating);
    FindCduPanelWindow();
    EXPECT_EQ(CduPanelWindow, nullptr);

    SimMainWindow = nullptr;
    FindCduPanelWindow();
    EXPECT_EQ(CduPanelWindow, other);
}

// After "OF" the Radio map's mouse steps click their recorded screen points, until an
// unreadable key has found the Radio map's window; then they land in that window.
TEST_F(CduKeysTest, RadioMapClicksFollowTheWindowOnlyOnceFound) {
    RadioKeyMap.SetStep(48, 0, KeyMapMouseStep(MouseLeftClick, 200, 300));
    PanelWindowBlock block{};
    std::strcpy(block.caption, "Radio Panel");
    block.width = 400;
    block.height = 400;
    RadioKeyMap.SetBlock(0, block);
    FakeWindowSetup panel;
    panel.className = "FS98FLOAT";
    panel.caption = "Radio Panel";
    panel.clientX = 100;
    panel.clientY = 50;
    panel.clientWidth = 400;
    panel.clientHeight = 400;
    const DesktopWindow radioPanel = FakeDesktopCreateWindow(panel);
    SetMode(Mode::Cdu);
    CduPanelWindow = FakeDesktopCreateWindow(FakeWindowSetup{}); // the CDU map's

    Handle("CDUOF");
    FakeDesktopClearLog();
    Handle("CDUR3C5");
    EXPECT_THAT(FakeDesktopLog(kFakeInput),
                ElementsAre("mouse 200,300 move abs left-down", "mouse 200,300 move abs left-up"));
    Handle("CDUR9C5");
    EXPECT_EQ(CduPanelWindow, radioPanel);
    FakeDesktopClearLog();
    Handle("CDUR3C5");
    EXPECT_THAT(FakeDesktopLog(kFakeInput),
                ElementsAre("mouse 300,350 move abs left-down", "mouse 300,350 move abs left-up"));
}

// The handler empties the text it is given, and reads nothing behind the text's end: "R"
// alone is not completed by what the buffer held before.
TEST_F(CduKeysTest, ReadsOnlyUpToTheTextsEnd) {
    SetMode(Mode::Radio);
    char text[] = {'R', '\0', 'C', '1', '\0'};
    HandleCduKeyMessage(text);
    EXPECT_EQ(text[0], '\0');
    EXPECT_THAT(Played(), ElementsAre("radio 52"));

    SetMode(Mode::Cdu);
    char key[] = "R2C3";
    FakeDesktopClearLog();
    HandleCduKeyMessage(key);
    EXPECT_EQ(key[0], '\0');
    EXPECT_THAT(Played(), ElementsAre("cdu 71", "cdu 29", "cdu 71"));
    HandleCduKeyMessage(nullptr);
}

} // namespace
