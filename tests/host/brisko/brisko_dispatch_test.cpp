// FP_CMD's dispatch of the Brisko module: the slot each button message plays, the view knobs
// in the 2D views, and the poll.
#include "brisko_fixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <ostream>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct PlayCase {
    const char* record;
    std::vector<int> slots; // played in order; empty: nothing
};

void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.record;
}

class BriskoPlays : public BriskoFixture, public ::testing::WithParamInterface<PlayCase> {};

// Every message plays at most its one slot, answers nothing, and writes nothing to the
// simulator; a view message reads the cockpit view once (here the 2D cockpit).
TEST_P(BriskoPlays, TheSlotOfItsMessage) {
    const PlayCase& c = GetParam();
    MakeReady();
    SetCockpitView(1);
    EXPECT_EQ(Dispatch(c.record), "");
    EXPECT_EQ(PlayedKeys(), c.slots);
    EXPECT_THAT(SimWrites(), IsEmpty());
}

const PlayCase kCduCases[] = {
    {"CDUL3", {3}},    {"CDUR6", {12}},  {"CDUL", {52}},    {"CDULX", {}},     {"CDUL7", {}},
    {"CDUR0", {}},     {"CDUDEL", {68}}, {"CDUDEP", {15}},  {"CDUDE", {}},     {"CDU+", {40}},
    {"CDU/", {69}},    {"CDU-", {}},     {"CDU1", {29}},    {"CDU9", {37}},    {"CDU0", {38}},
    {"CDU.", {39}},    {"CDUA", {41}},   {"CDUZ", {66}},    {"CDUa", {}},      {"CDUIN", {13}},
    {"CDUINIT", {13}}, {"CDURTE", {14}}, {"CDUAT", {16}},   {"CDUVN", {17}},   {"CDUFIX", {19}},
    {"CDULEGS", {20}}, {"CDULE", {20}},  {"CDUHOLD", {21}}, {"CDUCOMM", {22}}, {"CDUPROG", {23}},
    {"CDUPREV", {27}}, {"CDUPR", {}},    {"CDUEXEC", {24}}, {"CDUMENU", {25}}, {"CDUNAV", {26}},
    {"CDUNEXT", {28}}, {"CDUSP", {67}},  {"CDUCLR", {70}},  {"CDUFUNC", {}},   {"CDU", {}},
};
INSTANTIATE_TEST_SUITE_P(Cdu, BriskoPlays, ::testing::ValuesIn(kCduCases));

const PlayCase kButtonCases[] = {
    {"AUX1", {71}},  {"AUX8", {78}}, {"AUX9", {}},    {"AUX12", {}},   {"AUX0", {}},
    {"MFD1", {79}},  {"MFD9", {87}}, {"MFD10", {88}}, {"MFD99", {88}}, {"MFD0", {}},
    {"NDF1", {89}},  {"NDF9", {97}}, {"NDF10", {98}}, {"NDF11", {99}}, {"NDF12", {100}},
    {"NDF20", {98}}, {"NDF13", {}},  {"NDF", {}},     {"XYZ1", {}},    {"CMD1", {}},
};
INSTANTIATE_TEST_SUITE_P(Buttons, BriskoPlays, ::testing::ValuesIn(kButtonCases));

// Outside the virtual cockpit the knobs play the View window's slots, "ENC" as "VIW".
const PlayCase kKnobCases[] = {
    {"VIWX+", {101}}, {"VIWX++", {102}}, {"VIWX+-", {101}}, {"VIWX-", {103}},  {"VIWX--", {104}},
    {"VIWY+", {105}}, {"VIWZ-", {111}},  {"VIWT--", {116}}, {"ENCT--", {116}}, {"ENCY++", {106}},
    {"VIWXA", {}},    {"VIWX", {}},      {"VIWx+", {}},     {"VIWRST", {}},    {"VIWQ+", {}},
};
INSTANTIATE_TEST_SUITE_P(Knobs2D, BriskoPlays, ::testing::ValuesIn(kKnobCases));

// A fast turn whose own slot is empty plays the slow slot of its direction ten times.
TEST_F(BriskoFixture, FastTurnFallsBackToTenSlowSteps) {
    MakeReady();
    SetCockpitView(1);
    EmptySlot(102);
    EXPECT_EQ(Dispatch("VIWX++"), "");
    EXPECT_EQ(PlayedKeys(), std::vector<int>(10, 101));

    // With both slots empty nothing plays.
    EmptySlot(101);
    ClearLogs();
    EXPECT_EQ(Dispatch("ENCX++"), "");
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

// A mouse step is played in the window of its slot's range; the MFD slots come before the
// ND slots while the ND block comes before the MFD block.
TEST_F(BriskoFixture, SlotsUseTheirPanelWindows) {
    MakeReady();
    SimMainWindow = nullptr;                // floating panels found as top-level windows
    FakeDesktopSetScreenSize(65536, 65536); // absolute coordinates read as screen points
    const char* captions[kBriskoBlockCount] = {"CDU", "AUX", "ND", "MFD", "View"};
    for (int block = 0; block < kBriskoBlockCount; ++block) {
        FakeWindowSetup panel;
        panel.className = "FS98FLOAT";
        panel.caption = captions[block];
        panel.clientX = 1000 * (block + 1);
        panel.clientWidth = 100;
        panel.clientHeight = 100;
        FakeDesktopCreateWindow(panel);
        PanelWindowBlock b{};
        std::snprintf(b.caption, sizeof b.caption, "%s", captions[block]);
        b.width = 100;
        b.height = 100;
        BriskoKeyMap.SetBlock(block, b);
    }
    const struct {
        int slot;
        const char* click;
    } cases[] = {{1, "mouse 1010,10"},  {70, "mouse 1010,10"},  {71, "mouse 2010,10"},
                 {78, "mouse 2010,10"}, {79, "mouse 4010,10"},  {88, "mouse 4010,10"},
                 {89, "mouse 3010,10"}, {100, "mouse 3010,10"}, {101, "mouse 5010,10"},
                 {120, "mouse 5010,10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        BriskoKeyMap.SetStep(c.slot, 0, KeyMapMouseStep(MouseLeftClick, 10, 10));
        FakeDesktopClearLog();
        EXPECT_TRUE(PlayKeyMapSlot(kBriskoPlayer, c.slot));
        const auto input = FakeDesktopLog(kFakeInput);
        ASSERT_FALSE(input.empty());
        EXPECT_EQ(input[0].substr(0, std::string(c.click).size()), c.click) << input[0];
    }
}

// A record that fills all nine bytes is read as its first eight characters.
TEST_F(BriskoFixture, UnterminatedRecordIsCutAtEightCharacters) {
    MakeReady();
    PanelRecord record;
    std::memset(record.text, 'X', sizeof record.text);
    std::memcpy(record.text, "CDUINIT", 7);
    DispatchBriskoRecord(record);
    EXPECT_EQ(record.text[0], '\0');
    EXPECT_THAT(PlayedKeys(), ElementsAre(13));
}

// The view message reads the cockpit view once per message, one byte at 0x8320.
TEST_F(BriskoFixture, ViewMessageReadsTheCockpitViewOnce) {
    MakeReady();
    SetCockpitView(1);
    Dispatch("VIWX+");
    const std::vector<FsuipcFakeAccess> log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log[0].write);
    EXPECT_EQ(log[0].offset, kCockpitViewOffset);
    EXPECT_EQ(log[0].size, 1u);
}

// Before a successful start-up every record, the poll included, is answered with nothing;
// once ready the poll says "CMDEXIT" only when the simulator's window has gone.
TEST_F(BriskoFixture, PollAndReadiness) {
    for (int slot = 1; slot <= 120; ++slot)
        FillSlot(slot);
    SetCockpitView(1);
    FakeDesktopCloseWindow(sim_);
    for (const char* record : {"DSPALL", "CDU1", "VIWX+", "AUX1"})
        EXPECT_EQ(Dispatch(record), "") << record;
    EXPECT_THAT(PlayedKeys(), IsEmpty());
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());

    FakeWindowSetup sim;
    sim.className = "FS98MAIN";
    sim.caption = "Flight Simulator";
    sim_ = FakeDesktopCreateWindow(sim);
    MakeReady();
    EXPECT_EQ(Dispatch("DSPALL"), "");
    EXPECT_EQ(SimMainWindow, sim_);
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Dispatch("DSPALL"), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
    EXPECT_THAT(PlayedKeys(), IsEmpty());
}

} // namespace
