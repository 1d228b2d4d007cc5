// The CDU display poll linked into the test (cdu_fixture.h): each item's order, texts and
// conversions, failed reads, the window check and CMDEXIT.
#include "cdu_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// A 32-bit angle value for degrees.
std::uint64_t Angle(double degrees) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(degrees / 360.0 * 4294967296.0));
}

// The 64-bit altitude value for feet (2^32ths of a metre), a hair above so that the
// conversion back truncates to feet.
std::uint64_t Altitude(double feet) {
    const double value = (feet + 0.001) / 3.28084 * 4294967296.0;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

class CduPollTest : public CduFixture {
  protected:
    // The replies of count polls in a row.
    static std::vector<std::string> Polls(int count) {
        std::vector<std::string> replies;
        for (int i = 0; i < count; ++i)
            replies.push_back(Poll());
        return replies;
    }
};

// Each radio reports its fields in order, one per poll, then nothing; the load values
// (0x9999 for the BCD words) differ from anything a radio holds.
TEST_F(CduPollTest, RadiosReportEachFieldOnce) {
    FsuipcFakeSetValue(0x034E, 2, 0x2250);
    FsuipcFakeSetValue(0x311A, 2, 0x1895);
    FsuipcFakeSetValue(0x3118, 2, 0x1200);
    FsuipcFakeSetValue(0x311C, 2, 0x1300);
    FsuipcFakeSetValue(0x0350, 2, 0x1090);
    FsuipcFakeSetValue(0x311E, 2, 0x0950);
    FsuipcFakeSetValue(0x0352, 2, 0x1130);
    FsuipcFakeSetValue(0x3120, 2, 0x1140);
    FsuipcFakeSetValue(0x0354, 2, 0x7000);
    const struct {
        std::int32_t source;
        const char* first;
        const char* second;
    } cases[] = {
        {kDisplayCom1, "COMx2250", "COMs1895"}, {kDisplayCom2, "COMX1200", "COMS1300"},
        {kDisplayNav1, "NAVx1090", "NAVs0950"}, {kDisplayNav2, "NAVX1130", "NAVS1140"},
        {kDisplayTransponder, "TRN7000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        DisplaySource = c.source;
        EXPECT_THAT(Polls(3), ElementsAre(c.first, c.second, ""));
    }
    // Later changes are reported once more.
    DisplaySource = kDisplayCom1;
    FsuipcFakeSetValue(0x311A, 2, 0x2000);
    EXPECT_THAT(Polls(2), ElementsAre("COMs2000", ""));
}

// The ADF's five digits come from both words; the extension is read only while the main
// word is unchanged, so a change of both takes two polls.
TEST_F(CduPollTest, AdfDigitsFromBothWords) {
    DisplaySource = kDisplayAdf1;
    FsuipcFakeSetValue(0x034C, 2, 0x0123);
    FsuipcFakeSetValue(0x0356, 2, 0x0104);
    EXPECT_THAT(Polls(3), ElementsAre("adf01230", "adf11234", ""));

    DisplaySource = kDisplayAdf2;
    FsuipcFakeSetValue(0x02D4, 2, 0x0350);
    EXPECT_EQ(Poll(), "ADF03500");
    FsuipcFakeSetValue(0x02D6, 2, 0x0105);
    EXPECT_THAT(Polls(2), ElementsAre("ADF13505", ""));
    EXPECT_EQ(CduCaches.radio.adfExtension[1], 0x0105);
    EXPECT_EQ(CduCaches.radio.adfMain[0], 0x0123); // ADF1 untouched
}

// DME identifier, distance and speed texts.
TEST_F(CduPollTest, DmeTexts) {
    const struct {
        const char* identifier;
        std::int16_t distance;
        std::int16_t speed;
        const char* replies[3];
    } cases[] = {
        {"ABC", 123, 2505, {"DMiABC  ", "DMEd0123", "DMEs250"}},
        {"", -5, -15, {"DMi-----", "DMEd----", "DMEs---"}},
        {"ABCDEF", 12345, -5, {"DMiABCDE", "DMEd123.", "DMEs000"}},
        {"LONGER", 0, 32767, {"DMiLONGE", "DMEd0000", "DMEs3276"}},
    };
    DisplaySource = kDisplayDme1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        unsigned char identifier[6] = {};
        for (int i = 0; i < 6 && c.identifier[i] != '\0'; ++i)
            identifier[i] = static_cast<unsigned char>(c.identifier[i]);
        FsuipcFakeSetBytes(0x3000, identifier, sizeof identifier);
        FsuipcFakeSetValue(0x0300, 2, static_cast<std::uint16_t>(c.distance));
        FsuipcFakeSetValue(0x0302, 2, static_cast<std::uint16_t>(c.speed));
        EXPECT_THAT(Polls(4), ElementsAre(c.replies[0], c.replies[1], c.replies[2], ""));
    }
    // DME2 has its own offsets, replies and texts.
    DisplaySource = kDisplayDme2;
    FsuipcFakeSetBytes(0x301F, "XY", 3);
    FsuipcFakeSetValue(0x0306, 2, 10);
    FsuipcFakeSetValue(0x0308, 2, 1200);
    EXPECT_THAT(Polls(4), ElementsAre("DMIXY   ", "DMED0010", "DMES120", ""));
}

// After a DME select the texts reset by the handler differ from the poll's, so the
// identifier and distance are reported again; the speed only when not "000".
TEST_F(CduPollTest, DmeResetTextsReportAgain) {
    DisplaySource = kDisplayDme1;
    FsuipcFakeSetBytes(0x3000, "ABC", 4);
    FsuipcFakeSetValue(0x0302, 2, 5);
    EXPECT_THAT(Polls(4), ElementsAre("DMiABC  ", "DMEd0000", "DMEs000", ""));
    ResetCduDmeTexts(0);
    EXPECT_THAT(Polls(3), ElementsAre("DMiABC  ", "DMEd0000", ""));
}

// The transponder's mode follows the code while 0x7B81 offers it.
TEST_F(CduPollTest, TransponderMode) {
    DisplaySource = kDisplayTransponder;
    FsuipcFakeSetValue(0x0354, 2, 0x1200);
    FsuipcFakeSetValue(0x7B91, 1, 0);
    EXPECT_THAT(Polls(2), ElementsAre("TRN1200", ""));
    FsuipcFakeSetValue(0x7B81, 1, 1);
    EXPECT_THAT(Polls(2), ElementsAre("SB3NORM", ""));
    FsuipcFakeSetValue(0x7B91, 1, 1);
    FsuipcFakeSetValue(0x0354, 2, 0x7000);
    EXPECT_THAT(Polls(3), ElementsAre("TRN7000", "SB3STBY", ""));
    FsuipcFakeSetValue(0x7B81, 1, 0);
    FsuipcFakeSetValue(0x7B91, 1, 0);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(CduCaches.transponderMode, 1);
}

// The lamps one per poll in their order after load, each once, then their changes.
TEST_F(CduPollTest, LampsInOrder) {
    DisplaySource = kDisplayAutopilotLamps;
    FsuipcFakeSetValue(0x07BC, 4, 1);
    FsuipcFakeSetValue(0x0808, 4, 7);
    EXPECT_THAT(Polls(12),
                ElementsAre("APLMSTON", "APLAT OF", "APLFD OF", "APLHDGOF", "APLNAVOF", "APLAPROF",
                            "APLALTOF", "APLLVLOF", "APLSPDOF", "APLBC OF", "APLYD ON", ""));
    FsuipcFakeSetValue(0x07BC, 4, 0);
    FsuipcFakeSetValue(0x07C8, 4, 1);
    EXPECT_THAT(Polls(3), ElementsAre("APLMSTOF", "APLHDGON", ""));
}

// The attitude page's texts and conversions, one field per poll in order.
TEST_F(CduPollTest, AttitudeTexts) {
    DisplaySource = kDisplayAttitudePage;
    const struct {
        double pitch, bank;
        std::int32_t speed128;
        std::int16_t variation; // 65536ths
        double heading;
        double feet;
        const char* replies[5];
    } cases[] = {
        {-5.7,
         -30.9,
         250 * 128 + 127,
         15 * 65536 / 360 + 10,
         10.5,
         35049.0,
         {"ATTP+05", "ATTB>30", "ATTS250", "ATTH355", "ATTA350"}},
        {12.2,
         20.5,
         99 * 128,
         -3 * 65536 / 360 - 10,
         90.5,
         35050.0,
         {"ATTP-12", "ATTB<20", "ATTS099", "ATTH093", "ATTA351"}},
        {0.0,
         0.0,
         -128 * 5,
         0,
         0.0,
         -120.0,
         {"ATTP*00", "ATTB*00", "ATTS-05", "ATTH000", "ATTA000"}},
        // Beyond four digits the value is shown at the nearest end that fits.
        {1.5,
         1.5,
         100000 * 128,
         0,
         1.5,
         1500000.0,
         {"ATTP-01", "ATTB<01", "ATTS9999", "ATTH001", "ATTA9999"}},
        {2.5,
         2.5,
         -100000 * 128,
         0,
         2.5,
         -500000.0,
         {"ATTP-02", "ATTB<02", "ATTS-999", "ATTH002", "ATTA-999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replies[0]);
        FsuipcFakeSetValue(0x0578, 4, Angle(c.pitch));
        FsuipcFakeSetValue(0x057C, 4, Angle(c.bank));
        FsuipcFakeSetValue(0x02B8, 4, static_cast<std::uint32_t>(c.speed128));
        FsuipcFakeSetValue(0x02A0, 2, static_cast<std::uint16_t>(c.variation));
        FsuipcFakeSetValue(0x0580, 4, Angle(c.heading));
        FsuipcFakeSetValue(0x0570, 8, Altitude(c.feet));
        EXPECT_THAT(Polls(6), ElementsAre(c.replies[0], c.replies[1], c.replies[2], c.replies[3],
                                          c.replies[4], ""));
    }
}

// Extreme simulator values stay within the record and give defined texts.
TEST_F(CduPollTest, AttitudeExtremes) {
    DisplaySource = kDisplayAttitudePage;
    FsuipcFakeSetValue(0x0578, 4, 0x80000000u);
    FsuipcFakeSetValue(0x057C, 4, 0x7FFFFFFFu);
    FsuipcFakeSetValue(0x02B8, 4, 0x80000000u);
    FsuipcFakeSetValue(0x02A0, 2, 0x8000u);
    FsuipcFakeSetValue(0x0580, 4, 0x7FFFFFFFu);
    FsuipcFakeSetValue(0x0570, 8, 0x8000000000000000u);
    EXPECT_THAT(Polls(6),
                ElementsAre("ATTP+180", "ATTB<179", "ATTS-999", "ATTH359", "ATTA-999", ""));
    FsuipcFakeSetValue(0x0570, 8, 0x7FFFFFFFFFFFFFFFu);
    EXPECT_EQ(Poll(), "ATTA9999");
}

// A refused read leaves its field unreported and its cache as it was; the next field is
// read in its place.
TEST_F(CduPollTest, RefusedReadsSkipTheirField) {
    DisplaySource = kDisplayCom1;
    FsuipcFakeSetValue(0x034E, 2, 0x2250);
    FsuipcFakeSetValue(0x311A, 2, 0x1895);
    FsuipcFakeRefuseRead(0x034E);
    EXPECT_THAT(Polls(2), ElementsAre("COMs1895", ""));
    EXPECT_EQ(CduCaches.radio.comActive[0], kCduBcdAtLoad);
    FsuipcFakeRefuseRead(0x034E, false);
    EXPECT_EQ(Poll(), "COMx2250");

    DisplaySource = kDisplayAttitudePage;
    FsuipcFakeRefuseRead(0x02A0);
    FsuipcFakeSetValue(0x0570, 8, Altitude(1000));
    EXPECT_THAT(Polls(5), ElementsAre("ATTP*00", "ATTB*00", "ATTS000", "ATTA010", ""));
    EXPECT_EQ(CduCaches.heading, kCduAttitudeAtLoad);

    DisplaySource = kDisplayAutopilotLamps;
    FsuipcFakeRefuseRead(0x07BC);
    EXPECT_EQ(Poll(), "APLAT OF");
    EXPECT_EQ(CduCaches.lamps[kLampMaster], kLampAtLoad);
}

// With nothing to report, with DisplaySource 0 or out of range, and after an altitude
// reply, the poll looks for the simulator's main window; without it the reply is CMDEXIT.
TEST_F(CduPollTest, WindowCheck) {
    for (std::int32_t source : {0, 12, -1}) {
        SCOPED_TRACE(source);
        DisplaySource = source;
        FakeDesktopClearLog();
        FsuipcFakeClearLog();
        EXPECT_EQ(Poll(), "");
        EXPECT_THAT(FakeDesktopLog(), ElementsAre("find FS98MAIN * -> \"Flight Simulator\""));
        EXPECT_TRUE(FsuipcFakeLog().empty());
    }
    DisplaySource = kDisplayAttitudePage;
    EXPECT_THAT(Polls(4), ElementsAre("ATTP*00", "ATTB*00", "ATTS000", "ATTH000"));
    FakeDesktopClearLog();
    FsuipcFakeSetValue(0x0570, 8, Altitude(5000));
    EXPECT_EQ(Poll(), "ATTA050");
    EXPECT_EQ(FakeDesktopLog().size(), 1u);

    FakeDesktopCloseWindow(SimMainWindow);
    FsuipcFakeSetValue(0x0570, 8, Altitude(6000));
    EXPECT_EQ(Poll(), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
    EXPECT_EQ(CduCaches.altitude, 60);
    // A reply of any other item is sent without the check.
    DisplaySource = kDisplayCom1;
    FsuipcFakeSetValue(0x034E, 2, 0x2250);
    EXPECT_EQ(Poll(), "COMx2250");
    EXPECT_THAT(Polls(2), ElementsAre("COMs0000", "CMDEXIT"));
}

} // namespace
