// FP_CMD's dispatch: which records answer, the page selection, the gear and flap messages,
// the user page's gate and the label stream.
#include "tarvik_fixture.h"

#include "sim_requests.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The FSUIPC writes of the log as (offset, value) pairs.
std::vector<std::pair<std::uint32_t, std::uint64_t>> Writes() {
    std::vector<std::pair<std::uint32_t, std::uint64_t>> writes;
    for (const SimWriteSeen& write : SimWrites())
        writes.emplace_back(write.offset, write.value);
    return writes;
}

using Write = std::pair<std::uint32_t, std::uint64_t>;

class TarvikDispatch : public TarvikFixture {};

TEST_F(TarvikDispatch, BeforeAStartUpNothingIsAnswered) {
    ModuleReady = false;
    for (const char* text : {"DSPALL", "FUNAPC11", "GEAUP", "COMSEL1", "USRCMD"}) {
        EXPECT_EQ(Handle(text), "") << text;
    }
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_EQ(PageMode, kPageNone);
}

// "FUN" is echoed after 100 ms; a page whose block has no default panel gets '0' as its
// seventh character.
TEST_F(TarvikDispatch, PageSelection) {
    const struct {
        const char* record;
        TarvikPanelBlock block;
        bool defaultPanel;
        const char* reply;
        TarvikPageMode page;
    } cases[] = {
        {"FUNAPC11", kApcBlock, false, "FUNAPC01", kPageApValuesNoPanel},
        {"FUNAPC11", kApcBlock, true, "FUNAPC11", kPageApValues},
        {"FUNAPM1", kApmBlock, false, "FUNAPM0", kPageApModesNoPanel},
        {"FUNAPM1", kApmBlock, true, "FUNAPM1", kPageApModes},
        {"FUNUSR", kUserBlock, false, "FUNUSR0", kPageUserView},
        {"FUNUSR1", kUserBlock, true, "FUNUSR1", kPageUserKeys},
        {"FUNRAD1", kApcBlock, false, "FUNRAD1", kPageRadio},
        {"FUNXYZ12", kApcBlock, true, "FUNXYZ12", kPageNone},
        {"FUN", kApcBlock, true, "FUN", kPageNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        SetDefaultPanel(c.block, c.defaultPanel);
        PageMode = kPageUserView;
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.record), c.reply);
        EXPECT_EQ(PageMode, c.page);
        EXPECT_THAT(FakeDesktopLog(kFakePause), ElementsAre("pause 100"));
    }
    // The radio page follows COM1; the other pages leave the radio as it was.
    EXPECT_EQ(DisplaySource, kDisplayCom1);
    DisplaySource = kDisplayTransponder;
    Handle("FUNAPC");
    EXPECT_EQ(DisplaySource, kDisplayTransponder);
}

// Gear and flaps: the slot when it is filled, else the lever offset or the flap controls;
// never a reply.
TEST_F(TarvikDispatch, GearAndFlaps) {
    const struct {
        const char* record;
        int filledSlot; // 0: none
        std::vector<Write> writes;
        bool played;
    } cases[] = {
        {"GEAUP", 0, {{0x0BE8, 0}}, false},
        {"GEADN", 0, {{0x0BE8, 16383}}, false},
        {"GEAUP", 1, {}, true},
        {"GEADN", 2, {}, true},
        {"GEADN", 1, {{0x0BE8, 16383}}, false}, // another slot filled: the built-in action
        {"GEAXX", 0, {}, false},
        {"FLPINC", 0, {{0x3110, 65758}}, false},
        {"FLPDEC", 0, {{0x3110, 65759}}, false},
        {"FLPINC", 4, {}, true},
        {"FLPDEC", 3, {}, true},
        {"FLPUP", 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.record << " slot " << c.filledSlot);
        TarvikKeyMap = KeyMapImage(KeyMapUnit::Tarvik);
        if (c.filledSlot != 0)
            FillSlot(c.filledSlot);
        FsuipcFakeSetValue(0x0BE8, 4, 12345);
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(Writes(), c.writes);
        EXPECT_EQ(FakeDesktopLog(kFakeInput).empty(), !c.played);
    }
    // The gear lever is written as 4 bytes.
    FsuipcFakeSetValue(0x0BE8, 4, 0xFFFFFFFF);
    Handle("GEADN");
    EXPECT_EQ(FsuipcFakeGetValue(0x0BE8, 4), 16383u);
}

// Groups that are not the module's, and the user page's messages outside the user page, do
// nothing and get no reply.
TEST_F(TarvikDispatch, OtherRecordsAreEmptied) {
    for (const char* text : {"CMDCON", "CMDRST", "XYZ123", "FU", "", "fungea"}) {
        EXPECT_EQ(Handle(text), "") << text;
    }
    for (int page = kPageNone; page <= kPageApModesNoPanel; ++page) {
        PageMode = page;
        EXPECT_EQ(Handle("USRCMD"), "") << page;
        EXPECT_EQ(PageMode, page);
    }
    // Nothing was written or played.
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_FALSE(access.write) << std::hex << access.offset;
    EXPECT_THAT(FakeDesktopLog(kFakeInput), IsEmpty());
}

// Every message but a poll reads the simulator version until it is known.
TEST_F(TarvikDispatch, SimulatorVersionIsReadUntilKnown) {
    SimVersion = 0;
    FsuipcFakeSetValue(0x3308, 2, 0);
    Handle("DSPALL"); // a poll does not ask
    FsuipcFakeClearLog();
    Handle("FLPXX");
    FsuipcFakeSetValue(0x3308, 2, 7);
    Handle("FLPXX");
    Handle("FLPXX");
    EXPECT_EQ(SimVersion, 7);
    std::vector<std::uint32_t> reads;
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        reads.push_back(access.offset);
    EXPECT_THAT(reads, ElementsAre(0x3308u, 0x3308u));
}

// A label text that is not 92 characters long (a buffer filled otherwise) still streams
// in records of 8 up to and including its end, and never past its buffer.
TEST_F(TarvikDispatch, LabelStreamStopsAtEachTextsEnd) {
    for (bool& sent : PageLabelSent)
        sent = false;
    std::snprintf(PageLabelBuffer[kApcPage], kPageLabelBufferSize, "FUNAPC00DSP*AB");
    std::memset(PageLabelBuffer[kApmPage], 'x', kPageLabelBufferSize - 1);
    PageLabelBuffer[kApmPage][kPageLabelBufferSize - 1] = '\0';
    PageLabelBuffer[kUsrPage][0] = '\0';

    std::vector<std::string> stream;
    for (int poll = 0; poll < 19; ++poll)
        stream.push_back(Poll());
    EXPECT_FALSE(PageLabelSent[kUsrPage]);
    Poll();
    EXPECT_EQ(stream[0], "FUNAPC00");
    EXPECT_EQ(stream[1], "DSP*AB");
    EXPECT_EQ(stream[2], "xxxxxxxx"); // 127 characters: 16 records, the last of 7
    EXPECT_EQ(stream[17], "xxxxxxx");
    EXPECT_EQ(stream[18], "");            // the empty USR text: one empty record
    EXPECT_TRUE(PageLabelSent[kUsrPage]); // the 20th poll was a display answer
}

} // namespace
