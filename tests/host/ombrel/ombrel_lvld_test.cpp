// KSV2_MCP_LVLD_763_FSUIPC's handlers and MCP display, driven through FP_CMD's dispatch with
// the in-memory Level-D add-on: for each record, the slots played, the calls that reached
// the add-on (its record read, its commands) and the requests that reached the simulator;
// for the poll, the replies in order.
#include "ombrel_handler_checks.h"
#include "ombrel_lvld_fixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using namespace ombrel_checks;

// A record with the slots filled and the add-on's record set before it; the slots it plays,
// the add-on calls and the simulator requests it makes.
struct LvldCase {
    const char* record;
    std::vector<int> filled;
    std::function<void(LvldDataBlock&)> data;
    std::vector<int> played;
    std::vector<std::string> calls;
    std::vector<Request> requests = {};
};
void PrintTo(const LvldCase& c, std::ostream* out) {
    *out << '"' << c.record << "\" filled " << ::testing::PrintToString(c.filled);
}

const auto kAny = [](LvldDataBlock&) {};
auto Range(int range) {
    return [range](LvldDataBlock& d) { d.ndRange = range; };
}
auto Mode(int mode) {
    return [mode](LvldDataBlock& d) { d.ndMode = mode; };
}
auto Autobrake(int setting) {
    return [setting](LvldDataBlock& d) { d.autobrakeSetting = setting; };
}
auto Fpv(int state) {
    return [state](LvldDataBlock& d) { d.fpvMtrsState = state; };
}
auto MapOptions(unsigned options) {
    return [options](LvldDataBlock& d) { d.efisMapOptions = options; };
}
auto VerticalSpeed(int fpm) {
    return [fpm](LvldDataBlock& d) { d.mcpVerticalSpeed = fpm; };
}
auto Selector(int selector) {
    return [selector](LvldDataBlock& d) { d.courseSelector = selector; };
}

const std::vector<LvldCase> kCases = {
    // Autopilot buttons: the slot, else the command.
    {"APLMXST+", {}, kAny, {}, {"command 4 0"}},
    {"APLM ST-", {}, kAny, {}, {"command 4 1"}},
    {"APLMAST+", {16}, kAny, {16}, {}},
    {"APLMAST", {}, kAny, {}, {}},
    {"APLVNAV", {}, kAny, {}, {"command 15 0"}},
    {"APLVNAV", {7}, kAny, {7}, {}},
    {"APLLNAV", {}, kAny, {}, {"command 14 0"}},
    {"APLLOC", {}, kAny, {}, {"command 18 0"}},
    {"APLLOX", {}, kAny, {}, {}},
    {"APLAPP", {}, kAny, {}, {"command 19 0"}},
    {"APLTOGA", {}, kAny, {}, {"command 82 0"}},
    {"APLTOGX", {1}, kAny, {}, {"command 87 0"}},
    {"APLTOGX", {2}, kAny, {2}, {}},
    {"APLAT+", {}, kAny, {}, {"command 6 1"}},
    {"APLAT-", {}, kAny, {}, {"command 6 0"}},
    {"APLAT-", {4}, kAny, {4}, {}},
    {"APLFD+", {}, kAny, {}, {"command 5 1"}},
    {"APLFD-", {}, kAny, {}, {"command 5 0"}},
    {"APLCMDA", {}, kAny, {}, {"command 1 0"}},
    {"APLCMDB", {}, kAny, {}, {"command 3 0"}},
    {"APLCMDC", {}, kAny, {}, {"command 2 0"}},
    {"APLCMDC", {13}, kAny, {13}, {}},
    {"APLCMDD", {}, kAny, {}, {}},
    {"APLCWSA+", {}, kAny, {}, {"command 513 1"}},
    {"APLCWSA-", {}, kAny, {}, {"command 513 0"}},
    {"APLCWSA", {14}, kAny, {14}, {}},
    {"APLCWSB", {}, kAny, {}, {"command 17 0"}},
    // Value knobs: the value at once, whatever the slots and the step; select and hold
    // buttons without slots.
    {"SPD180+", {22}, kAny, {}, {"command 24 180"}},
    {"SPD250", {}, kAny, {}, {"command 24 250"}},
    {"SPDSEL+", {21}, kAny, {}, {"command 8 0"}},
    {"SPDN1", {24}, kAny, {}, {"command 9 0"}},
    {"SPDSPD", {25}, kAny, {}, {"command 10 0"}},
    {"SPDLVL+", {26}, kAny, {}, {"command 16 0"}},
    {"SPDSPX", {}, kAny, {}, {}},
    {"HDG270+", {28}, kAny, {}, {"command 22 270"}},
    {"HDG359", {}, kAny, {}, {"command 22 359"}},
    {"HDG400+", {}, kAny, {}, {}},
    {"HDGSEL-", {}, kAny, {}, {"command 13 0"}},
    {"HDGHDG", {30}, kAny, {}, {"command 13 0"}},
    {"HDGHLD", {31}, kAny, {}, {"command 12 0"}},
    {"ALT350-", {34}, kAny, {}, {"command 21 35000"}},
    {"ALT9??", {}, kAny, {}, {"command 21 106500"}}, // each digit its low four bits
    {"ALTSEL+", {}, kAny, {}, {"command 11 0"}},
    {"ALTHLD", {35}, kAny, {}, {"command 11 0"}},
    // Vertical speed: the record first, then the slot or the value 100 on.
    {"VVS-", {}, VerticalSpeed(1500), {}, {"read", "command 23 1400"}},
    {"VVS++", {}, VerticalSpeed(1500), {}, {"read", "command 23 1600"}},
    {"VVS-", {38}, VerticalSpeed(1500), {38}, {"read"}},
    {"VVS+", {37}, VerticalSpeed(1500), {37}, {"read"}},
    {"VVS+", {}, VerticalSpeed(2147483600), {}, {"read", "command 23 2147483647"}},
    {"VVS-", {}, VerticalSpeed(-2147483600), {}, {"read", "command 23 -2147483648"}},
    {"VVSSEL-", {87}, kAny, {87}, {"read"}},
    {"VVSHLD", {39}, kAny, {}, {"read", "command 20 0"}},
    // Course selector.
    {"OBSSEL+", {18}, Selector(1), {}, {"read", "command 26 0"}},
    {"OBSSEL-", {}, Selector(2), {}, {"read", "command 26 1"}},
    {"OBSSEL+", {}, Selector(7), {}, {"read"}},
    // Minimums: the select slot; the steps without slots.
    {"MINSEL", {40}, kAny, {40}, {}},
    {"MIN+", {41}, kAny, {}, {"command 94 0"}},
    {"MIN-", {42}, kAny, {}, {"command 93 0"}},
    // The map's range: the next step's command, the same again at a limit; a range out of
    // the add-on's steps is taken at the nearest one.
    {"NDRSEL", {53}, kAny, {}, {"command 52 0"}},
    {"NDR+", {57}, Range(5), {}, {"read", "command 51 0"}},
    {"NDR+", {}, Range(2), {}, {"read", "command 49 0"}},
    {"NDR-", {56}, Range(0), {}, {"read", "command 46 0"}},
    {"NDR-", {}, Range(3), {}, {"read", "command 48 0"}},
    {"NDR+", {}, Range(2147483647), {}, {"read", "command 51 0"}},
    {"NDR-", {}, Range(-2147483647 - 1), {}, {"read", "command 46 0"}},
    // The map's mode likewise, 1 to 6.
    {"NDMSEL", {52}, kAny, {52}, {}},
    {"NDM-", {50}, Mode(1), {}, {"read", "command 53 0"}},
    {"NDM+", {51}, Mode(6), {}, {"read", "command 58 0"}},
    {"NDM+", {}, Mode(3), {}, {"read", "command 56 0"}},
    {"NDM-", {}, Mode(0), {}, {"read", "command 53 0"}},
    // EFIS buttons.
    {"EFIFPV", {46}, Fpv(1), {}, {"read", "command 315 0"}},
    {"EFIFPV", {}, Fpv(2), {}, {"read", "command 315 1"}},
    {"EFIMTR", {47}, Fpv(2), {}, {"read", "command 315 0"}},
    {"EFIMTR", {}, Fpv(0), {}, {"read", "command 315 2"}},
    {"EFIVOx1", {48}, kAny, {}, {"command 95 1"}},
    {"EFIADx1", {}, kAny, {}, {"command 95 0"}},
    {"EFIVOx2", {}, kAny, {}, {"command 96 1"}},
    {"EFIADx2", {}, kAny, {}, {"command 96 0"}},
    {"EFIADx3", {}, kAny, {}, {}},
    {"EFIADPT", {}, kAny, {}, {}},
    {"EFIWX", {58}, kAny, {58}, {}},
    {"EFISTA", {59}, MapOptions(8), {}, {"read", "command 60 0"}},
    {"EFISTA", {}, MapOptions(7), {}, {"read", "command 60 1"}},
    {"EFIWPT", {}, MapOptions(1), {}, {"read", "command 63 0"}},
    {"EFIWPT", {}, MapOptions(14), {}, {"read", "command 63 1"}},
    {"EFIAxPT", {61}, MapOptions(4), {}, {"read", "command 61 0"}},
    {"EFIAxPT", {}, MapOptions(11), {}, {"read", "command 61 1"}},
    {"EFIDAT", {}, MapOptions(2), {}, {"read", "command 62 0"}},
    {"EFIDAT", {}, MapOptions(13), {}, {"read", "command 62 1"}},
    {"EFIPOS", {63}, kAny, {63}, {}},
    {"EFITER", {64}, kAny, {64}, {}},
    // User controls: the slot, else the command, or the flap controls through FSUIPC.
    {"CTLBN0", {}, kAny, {}, {"command 507 1"}},
    {"CTLBN1", {}, kAny, {}, {"command 507 0"}},
    {"CTLBN2", {}, kAny, {}, {"command 507 -1"}},
    {"CTLBN2", {67}, kAny, {67}, {}},
    {"CTLBN3", {}, kAny, {}, {}, {Control(65759)}},
    {"CTLBN4", {}, kAny, {}, {}, {Control(65758)}},
    {"CTLBN5", {}, kAny, {}, {"command 500 0"}},
    {"CTLBN6", {}, Autobrake(3), {}, {"read", "command 500 2"}},
    {"CTLBN6", {}, Autobrake(0), {}, {"read"}},
    {"CTLBN7", {}, Autobrake(3), {}, {"read", "command 500 4"}},
    {"CTLBN7", {}, Autobrake(7), {}, {"read"}},
    {"CTLBN7", {72}, Autobrake(3), {72}, {}},
    {"CTLBN8", {}, kAny, {}, {}},
};

class OmbrelLvldHandlers : public OmbrelLvldFixture,
                           public ::testing::WithParamInterface<LvldCase> {};

TEST_P(OmbrelLvldHandlers, PlaysSendsAndRequests) {
    const LvldCase& c = GetParam();
    FillSlots(c.filled);
    Change(c.data);
    EXPECT_EQ(Handle(c.record), "");
    EXPECT_EQ(PlayedSlots(), c.played);
    EXPECT_EQ(LvldFakeCalls(), c.calls);
    EXPECT_EQ(Requests(), c.requests);
}

INSTANTIATE_TEST_SUITE_P(Records, OmbrelLvldHandlers, ::testing::ValuesIn(kCases));

// Where the Ombrel modules read a message differently, this module's reading: "HLD" is its
// token with anything behind it; the speed, heading and altitude knobs' "SEL" with or
// without anything behind it, the course knob's "SEL" with any character behind it.
const std::vector<LvldCase> kReadingCases = {
    {"HDGHLD+", {31}, kAny, {}, {"command 12 0"}},
    {"ALTHLDX", {35}, kAny, {}, {"command 11 0"}},
    {"SPDSEL", {21, 84}, kAny, {}, {"command 8 0"}},
    {"HDGSELX", {27, 85}, kAny, {}, {"command 13 0"}},
    {"ALTSEL", {32, 86}, kAny, {}, {"command 11 0"}},
    {"OBSSELX", {18, 83}, Selector(2), {}, {"read", "command 26 1"}},
    {"OBSSEL", {18, 83}, Selector(2), {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Readings, OmbrelLvldHandlers, ::testing::ValuesIn(kReadingCases));

// The course is the module's own, from 0 at load: each empty-slot step sends the new course,
// wrapped into 0 to 359; a played slot leaves it alone; the add-on's is never read.
TEST_F(OmbrelLvldFixture, CourseKnobKeepsItsOwnCourse) {
    Handle("OBS+");
    Handle("OBS-");
    Handle("OBS-");
    Handle("OBS++");
    Handle("OBS--");
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("command 28 1", "command 28 0", "command 28 359",
                                             "command 28 9", "command 28 359"));
    LvldFakeClearCalls();
    FillSlots({19, 74});
    Handle("OBS+");
    Handle("OBS--");
    Handle("OBS++"); // slot 73 empty: slot 19 ten times
    EXPECT_EQ(PlayedSlots(), (std::vector<int>{19, 74, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}));
    EXPECT_THAT(LvldFakeCalls(), IsEmpty());
    EXPECT_EQ(LvldCourse, 359);
    EXPECT_THAT(Requests(), IsEmpty());
}

// The speed value goes out whatever the knob's select flag; it becomes the display's speed,
// so the add-on reporting it sends nothing, and the next poll skips the MCP display.
TEST_F(OmbrelLvldFixture, SpeedValueIsTheDisplaysSpeedAndSkipsOnePoll) {
    KnobSelected[kSpeedWindow] = true;
    Change([](LvldDataBlock& d) {
        d.speedWindowOpen = 1;
        d.mcpSpeed = 180;
        d.pitchMode = 2;
        d.rollMode = 3;
    });
    LvldMcp.pitchMode = 2;
    LvldMcp.rollMode = 3;
    Handle("SPD180-");
    EXPECT_TRUE(SkipNextPanelDisplay);
    EXPECT_TRUE(WindowResendMark[kSpeedWindow]);
    EXPECT_EQ(LvldMcp.speed, 180);
    LvldFakeClearCalls();
    EXPECT_EQ(Poll(), "");
    EXPECT_THAT(LvldFakeCalls(), IsEmpty()); // skipped: the record is not even read
    EXPECT_EQ(Poll(), "");
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("read"));
}

// A NAV frequency goes to the simulator as the other modules do, then to the add-on.
TEST_F(OmbrelLvldFixture, NavFrequencyIsToldToTheAddOn) {
    Handle("NAVs1150");
    EXPECT_EQ(Requests(), (std::vector<Request>{Write(0x311E, 2, 0x1150)}));
    EXPECT_TRUE(SkipNextPanelDisplay);
    Handle("NAVX0995");
    Handle("NAVSEL1");
    Handle("NAVq1234");
    EXPECT_THAT(LvldFakeCalls(), ElementsAre("command 30 11150", "command 31 10995"));
}

// ---- the MCP display ----

// After a start-up (modes 0, speed window open, speed unsent) a zero record closes the
// speed window, sends its speed, then the attitude fields of modes 0.
TEST_F(OmbrelLvldFixture, FirstPollsAfterStartUp) {
    FsuipcFakeSetValue(0x0578, 4, 0x071C71C8); // 10 degrees nose up: "-10-"
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD---", "SPD000", "DSP1-10-", "DSP0<00>"));
    EXPECT_EQ(LvldFakeCalls().size(), 5u); // one read per poll
}

// Each mode value's text; values without one are neither sent nor stored.
TEST_F(OmbrelLvldFixture, ModeTexts) {
    const char* pitchTexts[] = {"ALTOF",    "ALTON",    "DSP1 VS ", "DSP1FLCH", "DSP1VNAV",
                                "DSP1 GS ", "DSP1 TO ", "DSP1 GA ", "DSP1FLRE"};
    const char* rollTexts[] = {"HDGOF",    "HDGON",    "HDGOF",    "DSP0LNAV", "DSP0LOC ",
                               "DSP0 BC ", "DSP0 TO ", "DSP0 GA ", "DSP0ROLL"};
    Change([](LvldDataBlock& d) { d.speedWindowOpen = 1; });
    LvldMcp.speed = 0;
    for (int mode = 0; mode <= 8; ++mode) {
        SCOPED_TRACE(mode);
        LvldMcp.pitchMode = -1;
        LvldMcp.rollMode = 5; // differs from every mode but 5, whose text is then the roll's
        Change([mode](LvldDataBlock& d) {
            d.pitchMode = mode;
            d.rollMode = 5;
        });
        EXPECT_EQ(Poll(), pitchTexts[mode]);
        EXPECT_EQ(LvldMcp.pitchMode, mode);
        LvldMcp.altitudeLamp = false;
        LvldMcp.rollMode = -1;
        Change([mode](LvldDataBlock& d) { d.rollMode = mode; });
        EXPECT_EQ(Poll(), rollTexts[mode]);
        EXPECT_EQ(LvldMcp.rollMode, mode);
        LvldMcp.headingLamp = false;
    }
    for (int mode : {9, -1, 2147483647}) {
        SCOPED_TRACE(mode);
        LvldMcp.pitchMode = 3;
        LvldMcp.rollMode = 3;
        Change([mode](LvldDataBlock& d) {
            d.pitchMode = mode;
            d.rollMode = mode;
        });
        EXPECT_EQ(Poll(), "");
        EXPECT_EQ(LvldMcp.pitchMode, 3);
        EXPECT_EQ(LvldMcp.rollMode, 3);
    }
}

// Holding altitude and heading lights their lamps; leaving the hold mode shows the new
// mode first and turns the lamp off at the next poll. The speed window closing and opening
// again, and a new speed.
TEST_F(OmbrelLvldFixture, LampsAndSpeedWindow) {
    Change([](LvldDataBlock& d) {
        d.pitchMode = 1;
        d.rollMode = 1;
        d.speedWindowOpen = 1;
        d.mcpSpeed = 250;
    });
    LvldMcp.speed = 250;
    McpCaches.pitch = 0;
    McpCaches.bank = 0;
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("ALTON", "HDGON"));
    Change([](LvldDataBlock& d) {
        d.pitchMode = 2;
        d.rollMode = 3;
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1 VS ", "ALTOF", "DSP0LNAV", "HDGOF"));
    Change([](LvldDataBlock& d) { d.speedWindowOpen = 0; });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD---"));
    Change([](LvldDataBlock& d) {
        d.speedWindowOpen = 1;
        d.mcpSpeed = 260;
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD260"));
    Change([](LvldDataBlock& d) { d.mcpSpeed = -5; }); // the add-on's 16 bits as they are
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD-05"));
}

// The pitch field follows the simulator only in vertical modes 0 and 1, the bank only in
// lateral modes 0 to 2; a field keeps its mode text until a new value replaces it.
TEST_F(OmbrelLvldFixture, AttitudeFieldsByMode) {
    Change([](LvldDataBlock& d) {
        d.speedWindowOpen = 1;
        d.pitchMode = 2;
        d.rollMode = 3;
    });
    LvldMcp.speed = 0;
    LvldMcp.pitchMode = 2;
    LvldMcp.rollMode = 3;
    FsuipcFakeSetValue(0x0578, 4, 0x071C71C8); // 10 degrees nose up
    FsuipcFakeSetValue(0x057C, 4, 0x071C71C8); // 10 degrees one way
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());
    Change([](LvldDataBlock& d) {
        d.pitchMode = 0;
        d.rollMode = 2;
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("ALTOF", "HDGOF", "DSP1-10-", "DSP0<10<"));
    Change([](LvldDataBlock& d) {
        d.pitchMode = 4;
        d.rollMode = 8;
    });
    FsuipcFakeSetValue(0x0578, 4, 0);
    FsuipcFakeSetValue(0x057C, 4, 0);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1VNAV", "DSP0ROLL"));
}

} // namespace
