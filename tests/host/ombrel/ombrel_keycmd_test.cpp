// KSV2_MCP_KeyCmd's dispatch and handlers linked into the test: the slot each message plays,
// the fast steps' repeat, the knobs' select flags, the groups it ignores and the poll it
// does not answer. The in-memory simulator's link is open and its main window exists, so
// that any access a handler made by mistake would reach it; after every test nothing has.
#include "ombrel_fixture.h"
#include "ombrel_handler_checks.h"

#include <gmock/gmock.h>

#include <vector>

using ::testing::IsEmpty;

namespace {

using namespace ombrel_checks;

std::vector<int> AllSlots() {
    std::vector<int> slots;
    for (int slot = 1; slot < OmbrelKeyMap.SlotCount(); ++slot)
        slots.push_back(slot);
    return slots;
}

class OmbrelKeyCmdTest : public OmbrelFixture {
  protected:
    void SetUp() override {
        OmbrelFixture::SetUp();
        SimVersion = 0; // never read by this module
    }
    void TearDown() override {
        EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
        EXPECT_EQ(FsuipcFakeTryCount(), 0);
        EXPECT_EQ(SimVersion, 0);
        OmbrelFixture::TearDown();
    }
    // Hands record to the dispatch; true when it left the record empty.
    static bool HandleSilently(const char* record) { return Handle(record).empty(); }
};

struct SlotCase {
    const char* record;
    std::vector<int> played; // with every slot filled
};
void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << '"' << c.record << '"';
}

const std::vector<SlotCase> kSlotCases = {
    // Autopilot buttons.
    {"APLMAST+", {16}},
    {"APLMxST-", {17}},
    {"APLMAST", {}},
    {"APLVNAV", {7}},
    {"APLLNAV", {8}},
    {"APLLOC", {9}},
    {"APLAPP", {10}},
    {"APLTOGA", {1}},
    {"APLTOGx", {2}},
    {"APLTOG", {2}},
    {"APLAT+", {3}},
    {"APLAT-", {4}},
    {"APLFD+", {5}},
    {"APLFD-", {6}},
    {"APLCMDA", {11}},
    {"APLCMDB", {12}},
    {"APLCMDC", {13}},
    {"APLCMDD", {}},
    {"APLCWSA", {14}},
    {"APLCWSB", {15}},
    {"APLCWSC", {}},
    // Course knob.
    {"OBS-", {20}},
    {"OBS--", {74}},
    {"OBS+", {19}},
    {"OBS++", {73}},
    {"OBSSEL+", {18}},
    {"OBSSEL-", {83}},
    {"OBSX", {}},
    // Speed knob and buttons.
    {"SPD250-", {23}},
    {"SPD250--", {76}},
    {"SPD250+", {22}},
    {"SPD250++", {75}},
    {"SPD250x", {}},
    {"SPDSEL+", {21}},
    {"SPDSEL-", {84}},
    {"SPDN1", {24}},
    {"SPDSPD", {25}},
    {"SPDLVL+", {26}},
    {"SPDLVL-", {26}},
    // Heading knob and buttons; "HLD" only as the whole text, "4" is no heading digit.
    {"HDG359-", {29}},
    {"HDG359--", {78}},
    {"HDG000+", {28}},
    {"HDG000++", {77}},
    {"HDG400+", {}},
    {"HDGSEL+", {27}},
    {"HDGSEL-", {85}},
    {"HDGHDG", {30}},
    {"HDGHLD", {31}},
    {"HDGHLD+", {}},
    // Altitude knob and hold.
    {"ALT350-", {34}},
    {"ALT350--", {80}},
    {"ALT350+", {33}},
    {"ALT350++", {79}},
    {"ALTSEL+", {32}},
    {"ALTSEL-", {86}},
    {"ALTHLD", {35}},
    // Vertical speed: no fast slots.
    {"VVS-", {38}},
    {"VVS--", {38}},
    {"VVS+", {37}},
    {"VVS++", {37}},
    {"VVSSEL+", {36}},
    {"VVSSEL-", {87}},
    {"VVSHLD", {39}},
    // Minimums and barometer: no fast slots.
    {"MINSEL", {40}},
    {"MIN+", {41}},
    {"MIN--", {42}},
    {"BARSEL", {43}},
    {"BAR+", {44}},
    {"BAR++", {44}},
    {"BAR-", {45}},
    {"BAR--", {45}},
    // Map mode and range, EFIS buttons.
    {"NDMSEL", {52}},
    {"NDM+", {51}},
    {"NDM-", {50}},
    {"NDRSEL", {53}},
    {"NDR+", {57}},
    {"NDR-", {56}},
    {"EFIFPV", {46}},
    {"EFIMTR", {47}},
    {"EFIVOR1", {48}},
    {"EFIADF1", {49}},
    {"EFIVOR2", {54}},
    {"EFIADF2", {55}},
    {"EFIWX", {58}},
    {"EFISTA", {59}},
    {"EFIWPT", {60}},
    {"EFIARPT", {61}},
    {"EFIDAT", {62}},
    {"EFIPOS", {63}},
    {"EFITER", {64}},
    // User controls.
    {"CTLBN0", {65}},
    {"CTLBN5", {70}},
    {"CTLBN7", {72}},
    {"CTLBN8", {}},
    // Ignored: the radio section, "MFD", the poll and unknown groups.
    {"COMSEL1", {}},
    {"COMs2345", {}},
    {"NAVSEL1", {}},
    {"ADFSEL", {}},
    {"DMESEL", {}},
    {"CRS+", {}},
    {"TRNSEL", {}},
    {"MFDSEL", {}},
    {"DSPALL", {}},
    {"XYZ+", {}},
};

class OmbrelKeyCmdSlotTest : public OmbrelKeyCmdTest,
                             public ::testing::WithParamInterface<SlotCase> {};

// With every slot filled each message plays its own slot and nothing else; with the key map
// empty it plays nothing and does nothing else either: there is no built-in action.
TEST_P(OmbrelKeyCmdSlotTest, PlaysItsSlotOrNothing) {
    const SlotCase& c = GetParam();
    FillSlots(AllSlots());
    EXPECT_TRUE(HandleSilently(c.record));
    EXPECT_EQ(PlayedSlots(), c.played);

    OmbrelKeyMap = KeyMapImage(KeyMapUnit::Ombrel);
    FakeDesktopClearLog();
    EXPECT_TRUE(HandleSilently(c.record));
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Messages, OmbrelKeyCmdSlotTest, ::testing::ValuesIn(kSlotCases));

// A fast step whose fast slot is empty plays the single-step slot ten times.
TEST_F(OmbrelKeyCmdTest, FastStepRepeatsTheSingleStep) {
    const struct {
        const char* record;
        int singleStep;
    } cases[] = {{"OBS++", 19},    {"OBS--", 20},    {"SPD250++", 22}, {"SPD250--", 23},
                 {"HDG123++", 28}, {"HDG123--", 29}, {"ALT350++", 33}, {"ALT350--", 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        OmbrelKeyMap = KeyMapImage(KeyMapUnit::Ombrel);
        FillSlots({c.singleStep});
        FakeDesktopClearLog();
        EXPECT_TRUE(HandleSilently(c.record));
        EXPECT_EQ(PlayedSlots(), Times(c.singleStep, 10));
    }
}

// "SEL+" with its slot empty makes the knob's value messages play nothing until "SEL-" with
// its slot empty; a played "SEL+" or "SEL-" slot leaves the flag as it was.
TEST_F(OmbrelKeyCmdTest, SelectFlagsBlockTheKnobsValues) {
    const struct {
        McpWindow knob;
        const char* selectOn;
        const char* selectOff;
        const char* value;
        int onSlot;
        int offSlot;
        int valueSlot;
    } knobs[] = {{kSpeedWindow, "SPDSEL+", "SPDSEL-", "SPD250+", 21, 84, 22},
                 {kHeadingWindow, "HDGSEL+", "HDGSEL-", "HDG250+", 27, 85, 28},
                 {kAltitudeWindow, "ALTSEL+", "ALTSEL-", "ALT250+", 32, 86, 33}};
    for (const auto& k : knobs) {
        SCOPED_TRACE(k.selectOn);
        OmbrelKeyMap = KeyMapImage(KeyMapUnit::Ombrel);
        FillSlots({k.valueSlot});
        FakeDesktopClearLog();
        Handle(k.selectOn);
        EXPECT_TRUE(KnobSelected[k.knob]);
        Handle(k.value);
        EXPECT_THAT(PlayedSlots(), IsEmpty());
        Handle(k.selectOff);
        EXPECT_FALSE(KnobSelected[k.knob]);
        Handle(k.value);
        EXPECT_EQ(PlayedSlots(), std::vector<int>{k.valueSlot});

        FillSlots({k.onSlot, k.offSlot});
        FakeDesktopClearLog();
        Handle(k.selectOn);
        EXPECT_FALSE(KnobSelected[k.knob]);
        KnobSelected[k.knob] = true;
        Handle(k.selectOff);
        EXPECT_TRUE(KnobSelected[k.knob]);
        Handle(k.value);
        EXPECT_EQ(PlayedSlots(), (std::vector<int>{k.onSlot, k.offSlot}));
        KnobSelected[k.knob] = false;
    }
}

// The poll is never answered, not even with "CMDEXIT" once the simulator has gone; before a
// successful start-up no message plays anything.
TEST_F(OmbrelKeyCmdTest, AnswersNoPollAndWaitsForTheStartUp) {
    FillSlots(AllSlots());
    EXPECT_EQ(Poll(), "");
    FakeDesktopCloseWindow(SimMainWindow);
    EXPECT_EQ(Poll(), "");

    ModuleReady = false;
    FakeDesktopClearLog();
    EXPECT_TRUE(HandleSilently("SPD250+"));
    EXPECT_EQ(Poll(), "");
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
}

} // namespace
