// The small Brisko module's FP_CMD dispatch, linked into the test: which knob turns play
// which slot, the display poll's "CMDEXIT", and the one panel window that a mouse step
// searches again before it clicks.
#include "ubrisko_fpcmd.h"
#include "ubrisko_state.h"

#include "desktop_fake.h"
#include "keymap_image.h"
#include "sim_state.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Every slot presses its own number as the virtual key, so the keys sent name the slots
// played.
void FillEverySlot(KeyMapImage& image) {
    for (int slot = 0; slot < image.SlotCount(); ++slot)
        image.SetStep(slot, 0, KeyMapKeyStep(0x40 + static_cast<std::uint32_t>(slot), 0, false));
}

class UBriskoDispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        UiFakeReset();
        FakeDesktopSetScreenSize(65536, 65536); // absolute coordinates read as screen points
        ResetUBriskoState();
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        main.clientWidth = 1024;
        main.clientHeight = 768;
        SimMainWindow = FakeDesktopCreateWindow(main);
        FakeDesktopSetForeground(SimMainWindow);
        FillEverySlot(UBriskoKeyMap);
        ModuleReady = true;
        FakeDesktopClearLog();
    }
    void TearDown() override {
        FakeDesktopStopRecordingPauses();
        ResetUBriskoState();
    }

    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchUBriskoRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // The slots whose keys were pressed since the log was last cleared.
    static std::vector<int> SlotsPlayed() {
        std::vector<int> slots;
        for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput))
            if ((event.input.flags & kDesktopKeyUp) == 0)
                slots.push_back(event.input.virtualKey - 0x40);
        return slots;
    }
};

struct KnobCase {
    const char* record;
    std::vector<int> slots;
};

// Only the first knob's turns to the right play, slow on slot 8 and fast on slot 9; every
// record gets no reply.
TEST_F(UBriskoDispatch, RecordsPlayTheFirstKnobsRightTurnsOnly) {
    const KnobCase cases[] = {
        {"ROT0+", {8}},    {"ROT0++", {9}}, {"ROT0+-", {8}}, {"ROT0+5", {8}},
        {"ROT0++++", {9}}, {"ROT0-", {}},   {"ROT0--", {}},  {"ROT0", {}},
        {"ROT1+", {}},     {"ROT1++", {}},  {"ROT2+", {}},   {"ROT", {}},
        {"BTN08", {}},     {"CMDCON", {}},  {"", {}},        {"rot0+", {}},
    };
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.record);
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(SlotsPlayed(), c.slots);
    }
}

// A fast turn with its slot empty plays nothing: it does not fall back to the slow slot.
TEST_F(UBriskoDispatch, FastTurnWithEmptySlotPlaysNothing) {
    UBriskoKeyMap.SetSlot(kKnobFastSlot, KeyMapSlot{});
    EXPECT_EQ(Handle("ROT0++"), "");
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
    EXPECT_EQ(Handle("ROT0+"), "");
    EXPECT_EQ(SlotsPlayed(), std::vector<int>{kKnobSlowSlot});
}

// Until a start-up succeeds every record, the poll included, is emptied and nothing is
// played or looked up.
TEST_F(UBriskoDispatch, NotReadyIsSilent) {
    ModuleReady = false;
    FakeDesktopCloseWindow(SimMainWindow);
    for (const char* text : {"ROT0+", "ROT0++", "DSPALL"})
        EXPECT_EQ(Handle(text), "") << text;
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

// The poll looks the simulator up each time: no reply while it runs, "CMDEXIT" once its
// main window has gone, and no reply again when it is back.
TEST_F(UBriskoDispatch, DisplayPollTellsWhenTheSimulatorHasGone) {
    EXPECT_EQ(Handle("DSPALL"), "");
    EXPECT_THAT(FakeDesktopLog(), ElementsAre("find FS98MAIN * -> \"Flight Simulator\""));

    FakeDesktopCloseWindow(SimMainWindow);
    EXPECT_EQ(Handle("DSPALL"), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
    EXPECT_EQ(Handle("DSPX"), "CMDEXIT"); // any record of the display group

    FakeWindowSetup main;
    main.className = "FS98MAIN";
    main.caption = "Flight Simulator";
    DesktopWindow again = FakeDesktopCreateWindow(main);
    EXPECT_EQ(Handle("DSPALL"), "");
    EXPECT_EQ(SimMainWindow, again);
}

// A mouse step searches the key map's caption again before it clicks: the handle left
// behind by an earlier search or placement (here a docked panel that has since been
// undocked) is replaced by the window found now, and the recorded point is scaled to that
// window's client size and mapped from its client area to the screen.
TEST_F(UBriskoDispatch, MouseStepSearchesThePanelWindowAgain) {
    UBriskoKeyMap.SetCaption(0, "Radio");
    PanelWindowBlock block = UBriskoKeyMap.Block(0);
    block.width = 200;
    block.height = 100;
    UBriskoKeyMap.SetBlock(0, block);
    KeyMapSlot click{};
    click.steps[0] = KeyMapMouseStep(MouseLeftClick, 100, 50);
    UBriskoKeyMap.SetSlot(kKnobSlowSlot, click);

    FakeWindowSetup docked;
    docked.className = "FS98CHILD";
    docked.caption = "Radio";
    docked.parent = SimMainWindow;
    docked.clientWidth = 200;
    docked.clientHeight = 100;
    PanelWindowHandles[0] = FakeDesktopCreateWindow(docked);
    FakeDesktopCloseWindow(PanelWindowHandles[0]);
    FakeWindowSetup floating;
    floating.className = "FS98FLOAT";
    floating.caption = "Radio";
    floating.clientX = 300;
    floating.clientY = 400;
    floating.clientWidth = 400;
    floating.clientHeight = 200;
    DesktopWindow window = FakeDesktopCreateWindow(floating);
    FakeDesktopClearLog();

    EXPECT_EQ(Handle("ROT0+"), "");
    EXPECT_EQ(PanelWindowHandles[0], window);
    std::vector<std::string> clicks;
    for (const std::string& line : FakeDesktopLog(kFakeInput))
        clicks.push_back(line);
    EXPECT_THAT(clicks,
                ElementsAre("mouse 500,500 move abs left-down", "mouse 500,500 move abs left-up"));
}

} // namespace
