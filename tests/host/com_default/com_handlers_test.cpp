// The radio stack's button messages: what each writes to the simulator, the caches it
// sets, and the messages that must do nothing.
#include "com_fixture.h"
#include "sim_requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using radio_stack::ComCaches;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The simulator the cases start from: COM2, both NAV idents and the ADF ident on; NAV1 on
// 109.00, NAV2 on 111.30.
constexpr std::uint8_t kAudioAtStart = 0x59;

struct HandlerCase {
    const char* record;
    std::vector<SimWriteSeen> writes;
};

class ComHandlers : public ComFixture {
  protected:
    // The simulator of the message table, differing from the quiet one.
    static void SetCaseSimulator() {
        FsuipcFakeSetValue(0x3122, 1, kAudioAtStart);
        FsuipcFakeSetValue(0x0350, 2, 0x1090);
        FsuipcFakeSetValue(0x0352, 2, 0x1130);
        FsuipcFakeClearLog();
    }
};

TEST_F(ComHandlers, EachMessageWritesItsOffsetsAndAnswersNothing) {
    // clang-format off
    const HandlerCase cases[] = {
        {"COM1ON",   {{0x3122, 1, 0x99}}},  // COM2 off, COM1 on, the idents kept
        {"COM2ON",   {{0x3122, 1, 0x59}}},
        {"COMX1895", {{0x034E, 2, 0x1895}}},
        {"COMx1215", {{0x3118, 2, 0x1215}}},
        {"NAV1ON",   {{0x3122, 1, 0x49}}},  // no VOR_Beeper: the ident is switched off
        {"NAV2ON",   {{0x3122, 1, 0x51}}},
        {"NAVX1150", {{0x311E, 2, 0x1090}, {0x0350, 2, 0x1150}}},
        {"NAVx1175", {{0x3120, 2, 0x1130}, {0x0352, 2, 0x1175}}},
        {"NAVS1125", {{0x311E, 2, 0x1125}}},
        {"NAVs1090", {{0x3120, 2, 0x1090}}},
        {"NAVO090",  {{0x0C4E, 2, 90}}},
        {"NAVo359",  {{0x0C5E, 2, 359}}},
        {"NAVO???",  {{0x0C4E, 2, 1665}}},  // digits by their low bits: 15 each
        {"ADFON",    {{0x3122, 1, 0x58}}},
        {"ADFX379",  {{0x034C, 2, 0x0379}}},
        {"DME1ON",   {{0x0378, 2, 1}}},
        {"DME2ON",   {{0x0378, 2, 2}}},
        {"TRNVFR",   {{0x0354, 2, 0x1200}}},
        {"TRNx7700", {{0x0354, 2, 0x7700}}},
        {"APLMST",   {{0x07BC, 4, 1}}},
        {"APLHDG",   {{0x07C8, 4, 1}}},
        {"APLNAV",   {{0x07C4, 4, 1}}},
        {"APLLOC",   {{0x0800, 4, 1}}},
        {"APLBCRS",  {{0x0804, 4, 1}}},
        {"APLALT",   {{0x07D0, 4, 1}}},
        {"APLTHR",   {{0x0810, 4, 1}}},
        {"APLFD",    {{0x2EE0, 4, 1}}},
        {"APLGS",    {{0x07FC, 4, 1}}},
        {"APLTOGA",  {{0x080C, 4, 1}}},
        // Known by the characters shown only, or not known at all.
        {"ADFOF",    {}},
        {"DME3ON",   {}},
        {"NAV3ON",   {}},
        {"COM3ON",   {}},
        {"APLXYZ",   {}},
        {"APL",      {}},
        {"MFDHDG",   {}},
        {"XYZ1234",  {}},
        {"TRNON",    {}},  // the transponder mode is not enabled yet
        {"TRNSTBY",  {}},
        {"TRNIDEN",  {}},
    };
    // clang-format on
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.record);
        SetUp();
        SetCaseSimulator();
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(SimWrites(), c.writes);
    }
}

TEST_F(ComHandlers, FrequenciesSetTheirCachesSoThePollDoesNotSendThemBack) {
    FsuipcFakeSetValue(0x0350, 2, 0x1090);
    FsuipcFakeSetValue(0x0352, 2, 0x1130);
    Handle("COMX1895");
    Handle("COMx1215");
    Handle("NAVX1150");
    Handle("NAVs1090");
    Handle("ADFX379");
    Handle("TRNx7700");
    EXPECT_EQ(ComCaches.comActive[0], 0x1895);
    EXPECT_EQ(ComCaches.comActive[1], 0x1215);
    EXPECT_EQ(ComCaches.navActive[0], 0x1150);
    EXPECT_EQ(ComCaches.navStandby[0], 0x0800); // the old active cache, not the simulator's
    EXPECT_EQ(ComCaches.navStandby[1], 0x1090);
    EXPECT_EQ(ComCaches.adfFrequency, 0x0379);
    EXPECT_EQ(ComCaches.squawk, 0x7700);
    // NAV1's standby came from the simulator (0x1090) and differs from its cache: the only
    // radio the poll reports, with NAV2's active frequency set up differently at the start.
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("NAVS1090", "NAVx1130"));
}

TEST_F(ComHandlers, CachesAreSetEvenWhenTheWriteFails) {
    FsuipcFakeFailTries(-1);
    Handle("COMX1895");
    FsuipcFakeFailTries(0);
    EXPECT_EQ(ComCaches.comActive[0], 0x1895);
    FsuipcFakeSetValue(0x034E, 2, 0x1895);
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());
}

TEST_F(ComHandlers, AFailedReadWritesNoStaleValue) {
    SetCaseSimulator();
    FsuipcFakeRefuseRead(0x3122);
    Handle("COM1ON");
    Handle("NAV1ON");
    Handle("ADFON");
    FsuipcFakeRefuseRead(0x0350);
    Handle("NAVX1150");
    // Only the new active frequency goes out; the caches move all the same.
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x0350, 2, 0x1150}));
    EXPECT_EQ(ComCaches.navStandby[0], 0x0800);
    EXPECT_EQ(ComCaches.navActive[0], 0x1150);
}

TEST_F(ComHandlers, NavIdentTogglesOnlyWithVorBeeper) {
    for (bool beeper : {false, true}) {
        SCOPED_TRACE(beeper ? "VOR_Beeper" : "no VOR_Beeper");
        SetUp();
        SetCaseSimulator();
        radio_stack::ComVorBeeper = beeper;
        std::vector<std::uint64_t> bits;
        for (int press = 0; press < 3; ++press) {
            Handle("NAV1ON");
            Handle("NAV2ON");
            bits.push_back(FsuipcFakeGetValue(0x3122, 1) & 0x18);
        }
        if (beeper)
            EXPECT_THAT(bits, ElementsAre(0x00, 0x18, 0x00));
        else
            EXPECT_THAT(bits, ElementsAre(0x00, 0x00, 0x00));
    }
}

TEST_F(ComHandlers, LampButtonsToggleFromTheReportedLampNotTheSwitch) {
    Handle("APLMST");
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 1u);
    Handle("APLMST"); // not reported yet: still writes 1
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 1u);
    EXPECT_EQ(Poll(), "APLM");
    FsuipcFakeClearLog();
    Handle("APLMST");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x07BC, 4, 0}));
    EXPECT_EQ(Poll(), "APLm");
    Handle("APLMST");
    EXPECT_EQ(FsuipcFakeGetValue(0x07BC, 4), 1u);

    // The press buttons have no lamp: always 1.
    FsuipcFakeClearLog();
    Handle("APLGS");
    Handle("APLGS");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x07FC, 4, 1}, SimWriteSeen{0x07FC, 4, 1}));
}

TEST_F(ComHandlers, ThrUsesTheVerticalSpeedHoldSwitchWhenTheProfileSaysSo) {
    radio_stack::ComThrAsVsHold = true;
    Handle("APLTHR");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x07EC, 4, 1}));
    EXPECT_EQ(Poll(), "APLT"); // the lamp follows the same switch
    FsuipcFakeClearLog();
    Handle("APLTHR");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x07EC, 4, 0}));
}

TEST_F(ComHandlers, TransponderModeMessagesActOnlyAfterThePollReadItEnabled) {
    FsuipcFakeSetValue(0x7B81, 1, 1);
    Handle("TRNON");
    EXPECT_THAT(SimWrites(), IsEmpty());

    EXPECT_EQ(Poll(), ""); // reaches the transponder step: on is reported at start-up
    FsuipcFakeClearLog();
    Handle("TRNSTBY");
    Handle("TRNON");
    Handle("TRNIDEN");
    EXPECT_THAT(SimWrites(), ElementsAre(SimWriteSeen{0x7B91, 1, 1}, SimWriteSeen{0x7B91, 1, 0},
                                         SimWriteSeen{0x7B93, 1, 1}));

    // Disabled again in the simulator: the next poll's read stops them.
    FsuipcFakeSetValue(0x7B81, 1, 0);
    EXPECT_EQ(Poll(), "");
    FsuipcFakeClearLog();
    Handle("TRNON");
    EXPECT_THAT(SimWrites(), IsEmpty());
}

TEST_F(ComHandlers, NothingActsBeforeTheStartUp) {
    radio_stack::ModuleReady = false;
    for (const char* record : {"COMX1895", "APLMST", "DSPALL", "DSPO"})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

} // namespace
