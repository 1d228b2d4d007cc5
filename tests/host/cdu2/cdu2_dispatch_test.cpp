// The CDU2 module's dispatch linked into the test: which key message plays which key-map
// slot, the poll's one reply, and the silence before a successful start-up.
//
// Every slot of the key map holds one key step whose virtual key is 0x100 plus the slot
// number, so the key pressed names the slot played.
#include "cdu2_fpcmd.h"
#include "cdu2_keys.h"
#include "cdu2_state.h"

#include "desktop_fake.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kSlotCount = 69;
constexpr std::uint16_t kSlotKeyBase = 0x100;

class Cdu2Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset();
        UiFakeReset();
        FakeWindowSetup main;
        main.className = "FS98MAIN";
        main.caption = "Flight Simulator";
        main.clientWidth = 1024;
        main.clientHeight = 768;
        SimMainWindow = FakeDesktopCreateWindow(main);
        FakeDesktopSetForeground(SimMainWindow);

        ResetCdu2State();
        for (int slot = 0; slot < kSlotCount; ++slot)
            Cdu2KeyMap.SetStep(slot, 0, KeyMapKeyStep(kSlotKeyBase + slot, 0x1E, false));
        ModuleReady = true;
        FakeDesktopClearLog();
    }

    void TearDown() override { ModuleReady = false; }

    static std::string Handle(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchCdu2Record(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }

    // The slots played since the log was cleared, in order, by their pressed keys.
    static std::vector<int> SlotsPlayed() {
        std::vector<int> slots;
        for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput)) {
            if (event.input.kind == DesktopInputKind::Key &&
                (event.input.flags & kDesktopKeyUp) == 0)
                slots.push_back(event.input.virtualKey - kSlotKeyBase);
        }
        return slots;
    }
};

struct KeyCase {
    const char* text;
    int slot; // kCdu2NoSlot: nothing is played
};

// Every key message of the panel, the ends of each group and the longer key names.
TEST_F(Cdu2Dispatch, KeyMessagesPlayTheirSlots) {
    const KeyCase cases[] = {
        {"LSKL1", 0},     {"LSKL6", 5},      {"LSKR1", 6},  {"LSKR6", 11},  {"FUN11", 12},
        {"FUN15", 16},    {"FUN21", 17},     {"FUN26", 22}, {"FUN31", 23},  {"FUN32", 24},
        {"FUN41", 25},    {"FUN42", 26},     {"KEY1", 27},  {"KEY9", 35},   {"KEY0", 36},
        {"KEY.", 37},     {"KEY+", 38},      {"KEYA", 39},  {"KEYB", 40},   {"KEYC", 41},
        {"KEYD", 42},     {"KEYS", 57},      {"KEYZ", 64},  {"KEYSP", 65},  {"KEYDEL", 66},
        {"KEY/", 67},     {"KEYCLR", 68},    {"KEYCL", 41}, {"KEYDE", 42},  {"KEYCLRX", 68},
        {"KEYSPACE", 65}, {"KEYDELETE", 66}, {"LSKL12", 0}, {"FUN111", 12},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.text);
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.text), "");
        EXPECT_THAT(SlotsPlayed(), ElementsAre(c.slot));
    }
}

// Messages of the panel's groups that name no key, and records of other groups: emptied,
// nothing played.
TEST_F(Cdu2Dispatch, OtherMessagesPlayNothing) {
    const char* const cases[] = {
        "LSKL7", "LSKL0",   "LSKX1",   "LSKR", "LSK",  "LSKl1", "FUN33", "FUN16", "FUN27",
        "FUN43", "FUN51",   "FUN10",   "FUN1", "KEY-", "KEY,",  "KEYa",  "KEY ",  "KEY",
        "ROT0+", "CDUR4C1", "COMSEL1", "XYZ",  "",     "K",     "KE",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(text), "");
        EXPECT_THAT(SlotsPlayed(), IsEmpty());
    }
}

// A record that fills all nine bytes is read only within the record.
TEST_F(Cdu2Dispatch, FullRecordIsReadWithinItsBytes) {
    PanelRecord record;
    std::memset(record.text, 'Z', sizeof record.text);
    std::memcpy(record.text, "KEY", 3);
    EXPECT_EQ(Cdu2KeySlot(record), 64);
    DispatchCdu2Record(record);
    EXPECT_TRUE(RecordIsEmpty(record));
}

// An empty slot plays nothing: no input, no pause, no cursor move.
TEST_F(Cdu2Dispatch, EmptySlotDoesNothing) {
    Cdu2KeyMap.SetSlot(68, KeyMapSlot{});
    EXPECT_EQ(Handle("KEYCLR"), "");
    EXPECT_THAT(FakeDesktopLog(kFakeInput | kFakeCursor), IsEmpty());
}

// The poll looks for the simulator's main window each time: no reply while it is there,
// "CMDEXIT" once it has gone, and no reply again when it is back.
TEST_F(Cdu2Dispatch, PollAnswersOnlyWhenTheSimulatorHasGone) {
    EXPECT_EQ(Handle("DSPALL"), "");
    FakeDesktopCloseWindow(SimMainWindow);
    EXPECT_EQ(Handle("DSPALL"), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
    EXPECT_EQ(Handle("DSPX"), "CMDEXIT");
    FakeWindowSetup main;
    main.className = "FS98MAIN";
    const DesktopWindow back = FakeDesktopCreateWindow(main);
    EXPECT_EQ(Handle("DSPALL"), "");
    EXPECT_EQ(SimMainWindow, back);
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
}

// Before a successful start-up every record is emptied, the poll included, and nothing is
// looked up or played.
TEST_F(Cdu2Dispatch, NotReadyEmptiesEveryRecord) {
    ModuleReady = false;
    FakeDesktopCloseWindow(SimMainWindow);
    FakeDesktopClearLog();
    for (const char* text : {"DSPALL", "KEYCLR", "LSKL1", "FUN11", "XYZ"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Handle(text), "");
    }
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

} // namespace
