// The display poll under X-Plane: the page set-up texts first, then the autopilot lamps
// (first change wins, in the module's order) or the attitude page (its template once per
// load, then heading, airspeed, altitude, bank and pitch), read from datarefs through the
// main-thread gate. Floats the simulator gives convert without undefined behaviour (the
// test runs under UBSan) and replies are cut after 8 characters.
#include "tarvik_xplm_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

namespace p = xplm_path;

// The replies of count polls, in order.
std::vector<std::string> Polls(int count) {
    std::vector<std::string> replies;
    for (int i = 0; i < count; ++i)
        replies.push_back(TarvikXplmTest::Poll());
    return replies;
}

TEST_F(TarvikXplmTest, FirstPollsStreamTheLabelsThenThePageDisplay) {
    for (bool& sent : PageLabelSent)
        sent = false;
    PageLabelPosition = 0;
    const char* heads[3] = {"FUNAPC00", "FUNAPM00", "FUNUSR00"};
    for (int page = 0; page < kTarvikLabelPages; ++page)
        std::snprintf(PageLabelBuffer[page], sizeof PageLabelBuffer[page],
                      "%sDSPC0000DSPS0000DSP*%s", heads[page],
                      "L1  DSP*    DSP*    DSP*    DSP*    DSP*    DSP*    DSP*    DSP*");
    PageMode = kPageApModes;
    ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotMode, 2));
    const std::vector<std::string> replies = Polls(37);
    for (int page = 0; page < kTarvikLabelPages; ++page) {
        EXPECT_EQ(replies[page * 12], heads[page]);
        EXPECT_EQ(replies[page * 12 + 1], "DSPC0000");
        EXPECT_EQ(replies[page * 12 + 3], "DSP*L1  ");
        EXPECT_EQ(replies[page * 12 + 11], "DSP*");
    }
    EXPECT_EQ(replies[36], "APMAPMON");
}

TEST_F(TarvikXplmTest, NoReplyBeforeTheStartUp) {
    ModuleReady = false;
    PageMode = kPageApModes;
    ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotMode, 2));
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(Handle("COMx1895"), "");
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
}

// ---- lamps ----

// One step of a lamp sequence: the datarefs, then the replies of the polls that follow.
struct LampStep {
    int mode;
    int state;
    int backcourse;
    std::vector<std::string> replies; // then one poll without reply
};

struct LampCase {
    const char* name;
    TarvikPageMode page;
    std::vector<LampStep> steps;
};

constexpr int kAllStateBits = 0x100 | 0x400 | 0x1 | 0x8 | 0x2 | 0x4000 | 0x10;

const LampCase kLampCases[] = {
    {"AllOnInOrderThenOff",
     kPageApModes,
     {{2,
       kAllStateBits,
       1,
       {"APMAPMON", "APMNAVON", "APMAPRON", "APMATTON", "APMSPDON", "APMHDGON", "APMALTON",
        "APMVSSON", "APMBCRON"}},
      {0,
       0,
       0,
       {"APMAPMOF", "APMNAVOF", "APMAPROF", "APMATTOF", "APMSPDOF", "APMHDGOF", "APMALTOF",
        "APMVSSOF", "APMBCROF"}}}},
    {"ModeOneLightsTheFlightDirectorAndKeepsTheMaster",
     kPageApValues,
     {{2, 0, 0, {"APMAPMON"}},
      {1, 0, 0, {"APMFDDON"}},
      {2, 0, 0, {"APMFDDOF"}},
      {0, 0, 0, {"APMAPMOF"}}}},
    {"MasterOnAndFlightDirectorOnAnswersFlightDirectorOff",
     kPageApModes,
     {{1, 0, 0, {"APMFDDON"}}, {2, 0, 0, {"APMAPMON", "APMFDDOF"}}}},
    {"SingleBitsAreTheirLamps",
     kPageApValues,
     {{0, 0x4000, 0, {"APMALTON"}},
      {0, 0x4000 | 0x2, 0, {"APMHDGON"}},
      {0, 0x2, 1, {"APMALTOF", "APMBCRON"}}}},
};

class XplmLamps : public TarvikXplmTest, public ::testing::WithParamInterface<LampCase> {};

TEST_P(XplmLamps, FirstChangeWinsInTheModulesOrder) {
    const LampCase& c = GetParam();
    PageMode = c.page;
    for (const LampStep& step : c.steps) {
        ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotMode, step.mode));
        ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotState, step.state));
        ASSERT_TRUE(XplmFakeSetInt(p::kBackcourseOn, step.backcourse));
        std::vector<std::string> expected = step.replies;
        expected.push_back("");
        EXPECT_THAT(Polls(static_cast<int>(expected.size())), ElementsAreArray(expected));
    }
    EXPECT_THAT(Writes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, XplmLamps, ::testing::ValuesIn(kLampCases),
                         [](const ::testing::TestParamInfo<LampCase>& info) {
                             return std::string(info.param.name);
                         });

// A poll reads the three lamp datarefs once, through the handles of the start-up.
TEST_F(TarvikXplmTest, LampPollReadsThreeDatarefsOnce) {
    PageMode = kPageApModes;
    EXPECT_EQ(Poll(), "");
    EXPECT_THAT(XplmFakeCalls(), ElementsAre("geti \"" + std::string(p::kAutopilotMode) + "\" 0",
                                             "geti \"" + std::string(p::kAutopilotState) + "\" 0",
                                             "geti \"" + std::string(p::kBackcourseOn) + "\" 0"));
}

// The other pages have no display in this module: no reply and no reads, whatever the
// simulator shows (no markers, gear, flaps, radios, and never "CMDEXIT").
TEST_F(TarvikXplmTest, OtherPagesAnswerNothing) {
    ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotMode, 2));
    for (TarvikPageMode page :
         {kPageNone, kPageRadio, kPageApValuesNoPanel, kPageApModesNoPanel, kPageUserKeys}) {
        PageMode = page;
        DisplaySource = kDisplayCom1;
        EXPECT_EQ(Poll(), "") << page;
    }
    EXPECT_THAT(XplmFakeCalls(), IsEmpty());
}

// A hand-over the gate refuses (here: the gate stopped) answers nothing and leaves the lamps
// as they were; the next poll that gets through answers.
TEST_F(TarvikXplmTest, RefusedReadAnswersNothing) {
    PageMode = kPageApModes;
    ASSERT_TRUE(XplmFakeSetInt(p::kAutopilotMode, 2));
    XplmGateStop();
    EXPECT_EQ(Poll(), "");
    EXPECT_FALSE(ApLampOn[kLampApm]);
    XplmGateStart();
    EXPECT_EQ(Poll(), "APMAPMON");
}

// ---- attitude page ----

const std::vector<std::string> kTemplateRecords = {"DSPS0000", "DSP*P*00", "DSP* HDG",
                                                   "DSP* SPD", "DSP* ALT", "DSP*B*00",
                                                   "DSP* 000", "DSP* 000", "DSP* 000"};

TEST_F(TarvikXplmTest, AttitudeTemplateOncePerLoadThenEachValue) {
    PageMode = kPageUserView;
    EXPECT_THAT(Polls(9), ElementsAreArray(kTemplateRecords));
    // The caches start at 999: every value is sent once, one per poll.
    EXPECT_THAT(Polls(6),
                ElementsAre("DSP5 000", "DSP6 000", "DSP7 000", "DSP4B*00", "DSP0P*00", ""));
    // Leaving the page and coming back does not send the template again.
    PageMode = kPageApModes;
    EXPECT_EQ(Poll(), "");
    PageMode = kPageUserView;
    ASSERT_TRUE(XplmFakeSetFloat(p::kHeading, 12.0f));
    EXPECT_EQ(Poll(), "DSP5 012");
}

// One value per poll, in the order heading, airspeed, altitude, bank, pitch.
TEST_F(TarvikXplmTest, AttitudeChangesGoOutInOrder) {
    PageMode = kPageUserView;
    Polls(9 + 6);
    ASSERT_TRUE(XplmFakeSetFloat(p::kPitch, 5.0f));
    ASSERT_TRUE(XplmFakeSetFloat(p::kBank, -20.0f));
    ASSERT_TRUE(XplmFakeSetFloat(p::kAirspeed, 123.9f));
    ASSERT_TRUE(XplmFakeSetFloat(p::kHeading, 275.9f));
    ASSERT_TRUE(XplmFakeSetFloat(p::kAltitude, 12345.0f));
    EXPECT_THAT(Polls(6),
                ElementsAre("DSP5 275", "DSP6 123", "DSP7 123", "DSP4B<20", "DSP0P+05", ""));
}

struct AttitudeCase {
    const char* name;
    const char* path;
    float value;
    const char* reply;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

const AttitudeCase kAttitudeCases[] = {
    {"HeadingTruncated", p::kHeading, 359.99f, "DSP5 359"},
    {"HeadingMagnitude", p::kHeading, -5.5f, "DSP5 005"},
    {"HeadingNaN", p::kHeading, kNaN, ""}, // 0, as already shown
    {"HeadingHuge", p::kHeading, 3e9f, "DSP5 214"},
    {"HeadingMinusInfinity", p::kHeading, -kInf, "DSP5 214"},
    {"AirspeedTruncated", p::kAirspeed, 99.9f, "DSP6 099"},
    {"AirspeedNegative", p::kAirspeed, -3.0f, "DSP6 -03"},
    {"AirspeedInfinity", p::kAirspeed, kInf, "DSP6 214"},
    {"AltitudeHundreds", p::kAltitude, 9999.0f, "DSP7 099"},
    {"AltitudeBelowZero", p::kAltitude, -250.0f, "DSP7 -02"},
    {"AltitudeHigh", p::kAltitude, 123456.0f, "DSP7 1234"},
    {"AltitudeNaN", p::kAltitude, kNaN, ""},
    {"BankLeft", p::kBank, -20.0f, "DSP4B<20"},
    {"BankRight", p::kBank, 5.9f, "DSP4B>05"},
    {"BankBeyondTwoDigits", p::kBank, 135.0f, "DSP4B>13"},
    {"BankMinusInfinity", p::kBank, -kInf, "DSP4B<21"},
    {"PitchUp", p::kPitch, 5.0f, "DSP0P+05"},
    {"PitchDown", p::kPitch, -12.7f, "DSP0P-12"},
    {"PitchUnderOne", p::kPitch, -0.5f, ""}, // truncated to 0, as already shown
    {"PitchNaN", p::kPitch, kNaN, ""},
};

class XplmAttitudeValues : public TarvikXplmTest,
                           public ::testing::WithParamInterface<AttitudeCase> {};

TEST_P(XplmAttitudeValues, ConvertDefinedAndFitTheRecord) {
    const AttitudeCase& c = GetParam();
    PageMode = kPageUserView;
    Polls(9 + 6);
    ASSERT_TRUE(XplmFakeSetFloat(c.path, c.value));
    const std::string reply = Poll();
    EXPECT_EQ(reply, std::string(c.reply).substr(0, 8));
    EXPECT_LE(reply.size(), 8u);
    EXPECT_EQ(Poll(), "");
}

INSTANTIATE_TEST_SUITE_P(Values, XplmAttitudeValues, ::testing::ValuesIn(kAttitudeCases),
                         [](const ::testing::TestParamInfo<AttitudeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
