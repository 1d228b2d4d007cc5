// The Drevan display poll and dispatch: the attitude in the simulator and the profile's
// settings against the position messages sent, one axis per poll.
#include "drevan_fixture.h"

#include "drevan_motion.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstring>

using ::testing::ElementsAre;

namespace {

using DrevanPoll = DrevanFixture;

// One pitch or bank case: the profile keys, the angle, and the reply of the axis's first
// poll (the last value is 999 at load, so any computed value counts as changed).
struct TiltCase {
    const char* name;
    std::vector<ProfileKey> keys;
    double degrees;
    const char* reply;
};

// clang-format off
const TiltCase kPitchCases[] = {
    {"NoseDownNotReversed",   {},                                     -5.9, "POSX0795"},
    {"NoseDownReversed",      {{"Rev_Pitch", "1"}},                   -5.9, "POSX0805"},
    {"ReversedOnlyByOne",     {{"Rev_Pitch", "yes"}},                 -5.9, "POSX0795"},
    {"Level",                 {},                                      0.0, "POSX0800"},
    {"GainTimesAngle",        {{"Mult_Pitch", "2.5"}},                10.0, "POSX0825"},
    {"LowestCentre",          {{"Ctr_Pitch", "400"}},                  0.0, "POSX0400"},
    {"HighestCentre",         {{"Ctr_Pitch", "1200"}},                 0.0, "POSX1200"},
    {"CentreTooHigh",         {{"Ctr_Pitch", "1300"}},                 0.0, "POSX0800"},
    {"CentreTooLow",          {{"Ctr_Pitch", "350"}},                  0.0, "POSX0800"},
    {"HighestSent",           {{"Ctr_Pitch", "1200"}, {"Mult_Pitch", "10"}},  34.9, "POSX1549"},
    {"AboveHighestNotSent",   {{"Ctr_Pitch", "1200"}, {"Mult_Pitch", "10"}},  35.0, ""},
    {"LowestSent",            {{"Ctr_Pitch", "400"}, {"Mult_Pitch", "10"}},  -34.9, "POSX0051"},
    {"BelowLowestNotSent",    {{"Ctr_Pitch", "400"}, {"Mult_Pitch", "10"}},  -35.0, ""},
    // Gains that reach the ends of the 32-bit range: nothing sent, nothing overflows.
    {"HugeGainNotSent",       {{"Mult_Pitch", "1e30"}},                1.0, ""},
    {"HugeGainReversed",      {{"Mult_Pitch", "1e30"}, {"Rev_Pitch", "1"}}, 1.0, ""},
    {"InfiniteGainNotSent",   {{"Mult_Pitch", "1e99"}},               -1.0, ""},
    {"InfiniteGainLevel",     {{"Mult_Pitch", "inf"}},                 0.0, "POSX0800"},
};

// The bank's direction comes from the first character of its centre's text.
const TiltCase kBankCases[] = {
    {"Centre1000Reversed",    {{"Ctr_Bank", "1000"}},                  5.5, "POSY0995"},
    {"Centre900NotReversed",  {{"Ctr_Bank", "900"}},                   5.5, "POSY0905"},
    {"Centre1300DefaultButReversed", {{"Ctr_Bank", "1300"}},           5.5, "POSY0795"},
    {"MissingCentre",         {},                                     -5.5, "POSY0795"},
    {"RevPitchLeavesBank",    {{"Rev_Pitch", "1"}},                    5.5, "POSY0805"},
    {"GainOfBank",            {{"Mult_Bank", "2.5"}, {"Mult_Pitch", "9"}}, 10.0, "POSY0825"},
    {"AboveHighestNotSent",   {{"Ctr_Bank", "1200"}, {"Mult_Bank", "10"}},  -35.0, ""},
};
// clang-format on

std::string CaseName(const ::testing::TestParamInfo<TiltCase>& info) {
    return info.param.name;
}

class DrevanPitch : public DrevanFixture, public ::testing::WithParamInterface<TiltCase> {};
class DrevanBank : public DrevanFixture, public ::testing::WithParamInterface<TiltCase> {};

// The first poll is X; the same pitch on the next X turn is not sent again, whether or not
// the first was sent.
TEST_P(DrevanPitch, SendsThePositionOnceOnItsTurn) {
    const TiltCase& c = GetParam();
    Start(c.keys);
    SetPitch(c.degrees);
    EXPECT_EQ(Poll(), c.reply);
    EXPECT_EQ(Poll(), "POSY0800") << "bank level, centre 800";
    Poll();
    EXPECT_EQ(Poll(), "") << "the same pitch again";
}
INSTANTIATE_TEST_SUITE_P(Cases, DrevanPitch, ::testing::ValuesIn(kPitchCases), CaseName);

TEST_P(DrevanBank, SendsThePositionOnceOnItsTurn) {
    const TiltCase& c = GetParam();
    Start(c.keys);
    SetBank(c.degrees);
    Poll();
    EXPECT_EQ(Poll(), c.reply);
    Poll();
    Poll();
    EXPECT_EQ(Poll(), "") << "the same bank again";
}
INSTANTIATE_TEST_SUITE_P(Cases, DrevanBank, ::testing::ValuesIn(kBankCases), CaseName);

// A position outside 51..1549 updates the last value all the same: the angle coming back
// later is not sent either, while a new angle within range is.
TEST_F(DrevanPoll, PositionNotSentStillBecomesTheLastValue) {
    Start({{"Ctr_Pitch", "1200"}, {"Mult_Pitch", "10"}});
    SetPitch(35.0);
    EXPECT_THAT(PollRound(), ElementsAre("", "POSY0800", "POSZ0800"));
    SetPitch(34.9);
    EXPECT_THAT(PollRound(), ElementsAre("POSX1549", "", ""));
    SetPitch(35.0);
    EXPECT_THAT(PollRound(), ElementsAre("", "", ""));
    SetPitch(35.0); // unchanged: still the last value
    EXPECT_THAT(PollRound(), ElementsAre("", "", ""));
}

// Each poll moves the turn on before it reads: a failed read loses that axis its turn, and
// its value is sent on its next turn once the simulator answers.
TEST_F(DrevanPoll, FailedReadWaitsForTheNextTurn) {
    Start();
    SetPitch(2.0);
    FsuipcFakeRefuseRead(0x0578);
    EXPECT_THAT(PollRound(), ElementsAre("", "POSY0800", "POSZ0800"));
    FsuipcFakeRefuseRead(0x0578, false);
    EXPECT_THAT(PollRound(), ElementsAre("POSX0802", "", ""));

    // The simulator gone: every read fails, nothing is sent, never "CMDEXIT".
    SetBank(3.0);
    FsuipcFakeSetServerPresent(false);
    EXPECT_THAT(PollRound(), ElementsAre("", "", ""));
    FsuipcFakeSetServerPresent(true);
    EXPECT_THAT(PollRound(), ElementsAre("", "POSY0803", ""));
}

// Heading: sent relative to the heading reference (0 at load); an unchanged heading moves
// the reference to it after Hdg_Neutral_Cnt + 1 unchanged turns of the Z axis.
TEST_F(DrevanPoll, HeadingCentreMovesToAHeadingThatStaysUnchanged) {
    Start();
    ExpectHeadingSteps({{170, "POSZ0970"},
                        {170, ""}, // unchanged once
                        {170, ""}, // twice: more than 1, the reference becomes 170
                        {175, "POSZ0805"},
                        {170, "POSZ0800"},
                        {175, "POSZ0805"}});
}

TEST_F(DrevanPoll, HeadingNeutralCountAndChangesInBetween) {
    Start({{"Hdg_Neutral_Cnt", "3"}});
    ExpectHeadingSteps({{10, "POSZ0810"},
                        {10, ""},
                        {10, ""},
                        {10, ""},
                        {12, "POSZ0812"}, // three unchanged turns are not enough
                        {12, ""},
                        {12, ""},
                        {13, "POSZ0813"}, // a change starts the count again
                        {13, ""},
                        {13, ""},
                        {13, ""},
                        {13, ""}, // the fourth: the reference becomes 13
                        {14, "POSZ0801"}});
}

TEST_F(DrevanPoll, HeadingReversedByItsCentre) {
    Start({{"Ctr_Hdg", "1000"}});
    ExpectHeadingSteps({{20, "POSZ0980"}, {20, ""}, {20, ""}, {25, "POSZ0995"}});
}

// One wrap step round the heading axis.
struct WrapCase {
    const char* name;
    std::vector<ProfileKey> keys;
    double degrees;
    const char* reply;
};

// clang-format off
const WrapCase kWrapCases[] = {
    {"AtSpan",       {{"Mult_Hdg", "5"}},                       160.0, "POSZ0000"},
    {"JustAboveSpan",{{"Mult_Hdg", "5"}},                       160.2, "POSZ0001"},
    {"JustBelowZero",{{"Mult_Hdg", "5"}, {"Ctr_Hdg", "400"}},   -80.2, "POSZ1599"},
    {"GainBelowOne", {{"Mult_Hdg", "0.5"}},                     160.0, "POSZ0960"},
    {"GainKept",     {{"Mult_Hdg", "2.5"}},                     100.0, "POSZ1050"},
    // A position beyond four digits, or below -999, is cut to the record's 8 characters.
    {"HugeGainCut",  {{"Mult_Hdg", "1e30"}},                     90.0, "POSZ2147"},
    {"HugeGainNegativeCut", {{"Mult_Hdg", "1e30"}, {"Ctr_Hdg", "1000"}}, 90.0, "POSZ-214"},
};
// clang-format on

class DrevanWrap : public DrevanFixture, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(DrevanWrap, HeadingPositionWrapsOnce) {
    Start(GetParam().keys);
    ExpectHeadingSteps({{GetParam().degrees, GetParam().reply}});
}
INSTANTIATE_TEST_SUITE_P(Cases, DrevanWrap, ::testing::ValuesIn(kWrapCases),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return info.param.name;
                         });

TEST(DrevanHeadingWrap, OneStepOnly) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 0},
                                                           {1599, 1599},
                                                           {1600, 0},
                                                           {1601, 1},
                                                           {3199, 1599},
                                                           {3200, 1600},
                                                           {-1, 1599},
                                                           {-1600, 0},
                                                           {-1601, -1},
                                                           {800, 800},
                                                           {INT_MAX, INT_MAX - 1600LL},
                                                           {INT_MIN, INT_MIN + 1600LL}};
    for (const auto& c : cases)
        EXPECT_EQ(WrapHeadingPosition(c.first), c.second) << c.first;
}

TEST(DrevanAxisValue, TruncatesTowardZeroAndSaturates) {
    EXPECT_EQ(AxisValue(SimCounts(-5.9), 1.0f), -5);
    EXPECT_EQ(AxisValue(SimCounts(5.9), 1.0f), 5);
    EXPECT_EQ(AxisValue(SimCounts(10.0), 2.5f), 25);
    EXPECT_EQ(AxisValue(INT_MIN, 1.0f), -180);
    EXPECT_EQ(AxisValue(INT_MAX, 1e30f), INT_MAX);
    EXPECT_EQ(AxisValue(INT_MIN, 1e30f), INT_MIN);
    EXPECT_EQ(AxisValue(0, __builtin_huge_valf()), 0); // 0 / 0: NaN gives 0
}

// While not ready every record is answered with the delay; once ready a poll gets a
// position or nothing and any other record comes back unchanged.
TEST_F(DrevanPoll, DispatchBeforeAndAfterStartUp) {
    for (const char* text : {"DSPALL", "POSX0800", "CMDCON", ""})
        EXPECT_EQ(Dispatch(text), "DLY0100") << text;
    Start();
    for (const char* text : {"STA12345", "CMDCON", "POSX0800", "DS", ""})
        EXPECT_EQ(Dispatch(text), text);
    EXPECT_EQ(Dispatch("DSP"), "POSX0800");
    EXPECT_EQ(Dispatch("DSPXYZ"), "POSY0800");
}

TEST_F(DrevanPoll, DelayReplyStaysWithinTheRecord) {
    const std::pair<std::int32_t, const char*> cases[] = {{0, "DLY0000"},    {25, "DLY0025"},
                                                          {9999, "DLY9999"}, {100000, "DLY10000"},
                                                          {-5, "DLY-005"},   {INT_MIN, "DLY-2147"}};
    ASSERT_TRUE(ProfileWriteText("Drevn", "LastSelection", "", ".\\Drevn.ini"));
    for (const auto& c : cases) {
        EXPECT_FALSE(StartDrevanModule(c.first));
        EXPECT_EQ(Dispatch("DSPALL"), c.second) << c.first;
    }
}

} // namespace
