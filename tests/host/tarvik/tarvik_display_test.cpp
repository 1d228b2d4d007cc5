// The Tarvik display poll: first change wins, each change answered once, in the fixed
// order of items: gear, flaps, markers, the user page's percentages and trim, a failed read,
// the simulator gone.
#include "tarvik_display_fixture.h"

#include <limits>

namespace {

TEST_F(TarvikDisplayTest, StartValuesAnswerGearAndFlapsOnceThenNothing) {
    // The start values differ from the fake's zeroed gear and flaps, so the first two polls answer
    // gear and then flaps, one reply per poll, and nothing is left after that.
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEAOFF", "FLP0"}));
    EXPECT_EQ(Poll(), "");
}

// The reply follows the integer mean of the three legs. Below 100 it is "GEAOFF", from 100 to
// 16300 it is "GEAUP", and above 16300 it is "GEADN". For example, {0, 0, 299} sums to 299, and
// 299 / 3 gives 99, so the reply is "GEAOFF". {0, 0, 300} gives 100, so the reply is "GEAUP".
TEST_F(TarvikDisplayTest, GearIsTheMeanOfItsThreeLegsByThreshold) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int64_t legs[3];
        const char* reply;
    } cases[] = {
        {{0, 0, 0}, "GEAOFF"},
        {{99, 99, 99}, "GEAOFF"},
        {{0, 0, 299}, "GEAOFF"}, // 99.67 truncated
        {{100, 100, 100}, "GEAUP"},
        {{0, 0, 300}, "GEAUP"},
        {{8000, 8000, 8000}, "GEAUP"},
        {{16300, 16300, 16300}, "GEAUP"},
        {{16301, 16301, 16301}, "GEADN"},
        {{16383, 16383, 16383}, "GEADN"},
        {{kMax, kMax, kMax}, "GEADN"}, // the sum does not overflow
        {{kMin, kMin, kMin}, "GEAOFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply + std::to_string(c.legs[2]));
        // Without this reset, a case with the same reply as the previous case, such as {99, 99,
        // 99} after {0, 0, 0}, would already be answered and poll "".
        ResetDisplayCaches();
        // These are the three leg offsets, in the order the quiet poll reads them.
        SetValues({{0x0BEC, 4, Word(c.legs[0])},
                   {0x0BF4, 4, Word(c.legs[1])},
                   {0x0BF0, 4, Word(c.legs[2])}});
        EXPECT_EQ(Poll(), c.reply);
    }
}

// Each notch boundary is 16383 × k / 5 rounded down: 3276, 6553, 9829 and 13106. A negative
// position still reads as notch 0.
TEST_F(TarvikDisplayTest, FlapsAnswerTheirNotchByThreshold) {
    const struct {
        std::int64_t position;
        const char* reply;
    } cases[] = {
        {-5, "FLP0"},   {3275, "FLP0"}, {3276, "FLP1"},  {6552, "FLP1"},  {6553, "FLP2"},
        {9828, "FLP2"}, {9829, "FLP3"}, {13105, "FLP3"}, {13106, "FLP4"}, {16383, "FLP4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        ResetDisplayCaches();
        SetValues({{0x0BE0, 4, Word(c.position)}});
        // The reset caches make gear answer first, so the flap notch always arrives on the second
        // poll.
        EXPECT_EQ(Polls(2), (Replies{"GEAOFF", c.reply}));
    }
}

// Trim replies are the signed 16-bit value divided by 45 and truncated: -226 gives -5, 540 gives
// 12, and 0x8000 (-32768) gives -728. Percentages scale 16383 to 100, so 8192 gives 50.
TEST_F(TarvikDisplayTest, FirstChangeWinsAndEachChangeIsAnsweredOnce) {
    const struct {
        const char* name;
        TarvikPageMode page;
        std::vector<SimValue> change;
        Replies replies; // until the poll answers nothing
    } cases[] = {
        {"markers in order",
         kPageNone,
         {{0x0BB0, 2, 1}, {0x0BAE, 2, 1}, {0x0BAC, 2, 1}},
         {"MKRI", "MKRM", "MKRO"}},
        {"marker before gear and flaps",
         kPageNone,
         {{0x0BE0, 4, 16383},
          {0x0BEC, 4, 16383},
          {0x0BF4, 4, 16383},
          {0x0BF0, 4, 16383},
          {0x0BAE, 2, 1}},
         {"MKRM", "GEADN", "FLP4"}},
        {"percentages wait for the user page",
         kPageNone,
         {{0x0BE0, 4, 8191}, {0x0BEC, 4, 16383}, {0x0BF4, 4, 16383}, {0x0BF0, 4, 16383}},
         {"GEADN", "FLP2"}},
        {"user page: each change, then its percentage",
         kPageUserKeys,
         {{0x0BE0, 4, 16383},
          {0x0BEC, 4, 16383},
          {0x0BF4, 4, 16383},
          {0x0BF0, 4, 16383},
          {0x0BC0, 2, Word(-226)}},
         {"GEADN", "GEA+100", "FLP4", "FLP+100", "TRM-005"}},
        {"user page: half-way gear",
         kPageUserKeys,
         {{0x0BEC, 4, 8192}, {0x0BF4, 4, 8192}, {0x0BF0, 4, 8192}},
         {"GEAUP", "GEA+050"}},
        {"trim only on the user page", kPageNone, {{0x0BC0, 2, 540}}, {}},
        {"trim up", kPageUserKeys, {{0x0BC0, 2, 540}}, {"TRM+012"}},
        {"trim ends", kPageUserKeys, {{0x0BC0, 2, 0x8000}}, {"TRM-728"}},
        {"radio after the trim",
         kPageUserKeys,
         {{0x0BC0, 2, 44 * 45}, {0x0354, 2, 0x7700}},
         {"TRM+044", "TRN7700"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDisplayCaches();
        // Each case restarts the fake so that the previous case's values and log cannot leak into
        // it.
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SetQuietApValues();
        // The transponder source and its 0x1200 code are settled before the change, so only the
        // 0x7700 write in the radio case produces "TRN7700".
        DisplaySource = kDisplayTransponder;
        FsuipcFakeSetValue(0x0354, 2, 0x1200);
        SettleOn(c.page);
        SetValues(c.change);
        EXPECT_EQ(PollUntilQuiet(), c.replies);
    }
}

// 0x0BAC answers "MKRI". When it goes off at the same time as 0x0BB0 comes on, the off answer
// "MKRX" comes first, then "MKRO".
TEST_F(TarvikDisplayTest, MarkerOnIsAnsweredOnceAndOffAsMkrx) {
    SettleOn(kPageNone);
    FsuipcFakeSetValue(0x0BAC, 2, 1);
    EXPECT_EQ(Polls(3), (Replies{"MKRI", "", ""}));
    FsuipcFakeSetValue(0x0BAC, 2, 0);
    FsuipcFakeSetValue(0x0BB0, 2, 1);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"MKRX", "MKRO"}));
}

// The percentages and trim are answered on the user page's first polls even though no value
// changed after the switch.
TEST_F(TarvikDisplayTest, UserPageAnswersPendingPercentagesAndTheTrimOnItsFirstPoll) {
    // Changes on another page leave their percentages pending until the user page.
    FsuipcFakeSetValue(0x0BEC, 4, 16383);
    FsuipcFakeSetValue(0x0BF4, 4, 16383);
    FsuipcFakeSetValue(0x0BF0, 4, 16383);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEADN", "FLP0"}));
    PageMode = kPageUserKeys;
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEA+100", "FLP+000", "TRM+000"}));
}

// While one read is refused, its item is skipped and the next changed item answers. Its cache
// keeps the old value, so the skipped change is answered once the read works again. Both the
// variation case and the true heading case delay "DSP5", so that item needs both reads.
TEST_F(TarvikDisplayTest, FailedReadSkipsItsItemAndKeepsItsCache) {
    const struct {
        const char* name;
        TarvikPageMode page;
        std::vector<SimValue> change;
        std::uint32_t refused;
        const char* whileRefused;
        const char* afterwards;
    } cases[] = {
        {"marker", kPageNone, {{0x0BAC, 2, 1}, {0x0BAE, 2, 1}}, 0x0BAC, "MKRM", "MKRI"},
        {"one gear leg",
         kPageNone,
         {{0x0BEC, 4, 16383}, {0x0BF4, 4, 16383}, {0x0BF0, 4, 16383}, {0x0BE0, 4, 16383}},
         0x0BF4,
         "FLP4",
         "GEADN"},
        {"trim", kPageUserKeys, {{0x0BC0, 2, 450}}, 0x0BC0, "", "TRM+010"},
        {"speed",
         kPageApValues,
         {{0x07E2, 2, 250}, {0x07CC, 2, 16384}},
         0x07E2,
         "HDG090",
         "SPD250"},
        {"altitude", kPageApValues, {{0x07D4, 4, 0}}, 0x07D4, "", "ALT00000"},
        {"lamp", kPageApValues, {{0x07C4, 4, 1}, {0x0800, 4, 1}}, 0x07C4, "APMAPRON", "APMNAVON"},
        {"throttle", kPageApModes, {{0x088C, 2, 8192}}, 0x088C, "", "DSP4 50%"},
        {"pitch",
         kPageUserView,
         {{0x0578, 4, AngleWord(5.5)}, {0x057C, 4, AngleWord(-30.5)}},
         0x0578,
         "DSP4B>30",
         "DSP0P-05"},
        {"attitude altitude",
         kPageUserView,
         {{0x0570, 8, AltitudeWord(1000.5)}},
         0x0570,
         "",
         "DSP7 010"},
        {"variation",
         kPageUserView,
         {{0x0580, 4, AngleWord(100.5)}, {0x02B8, 4, 128 * 90}},
         0x02A0,
         "DSP6 090",
         "DSP5 100"},
        {"true heading",
         kPageUserView,
         {{0x0580, 4, AngleWord(100.5)}, {0x02B8, 4, 128 * 90}},
         0x0580,
         "DSP6 090",
         "DSP5 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SetQuietApValues();
        ResetDisplayCaches();
        Attitude = AttitudeDisplayState{}; // the template already sent
        Attitude.templateStarted = true;
        SettleOn(c.page);
        SetValues(c.change);
        // The refusal comes after the settle and the change, so only the poll that sees the change
        // meets it.
        FsuipcFakeRefuseRead(c.refused);
        EXPECT_EQ(Poll(), c.whileRefused);
        FsuipcFakeRefuseRead(c.refused, false);
        EXPECT_EQ(Poll(), c.afterwards);
    }
}

// A closed simulator window is reported only on a poll with nothing else to answer. Here, the
// marker change on the first poll pushes "CMDEXIT" to the second poll.
TEST_F(TarvikDisplayTest, SimulatorGoneAnswersCmdexitOnlyWhenNothingElseDid) {
    SettleOn(kPageUserKeys);
    FakeDesktopCloseWindow(SimMainWindow);
    FsuipcFakeSetValue(0x0BAC, 2, 1);
    EXPECT_EQ(Polls(2), (Replies{"MKRI", "CMDEXIT"}));
    EXPECT_EQ(SimMainWindow, nullptr);

    // A simulator started again is found and kept.
    FakeWindowSetup main;
    main.className = "FS98MAIN";
    const DesktopWindow again = FakeDesktopCreateWindow(main);
    // The next poll finds the new main window and keeps it without sending a reply.
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(SimMainWindow, again);
}

// Each page reads a fixed list of offsets once per poll, in order and with fixed sizes. Flaps at
// 0x0BE0 come after the gear legs, trim is read only on the user keys page, and the values and
// view pages read their own offsets before the markers. Any extra, repeated or resized read fails
// the case.
TEST_F(TarvikDisplayTest, QuietPollReadsEachValueOnceWithItsSize) {
    const struct {
        TarvikPageMode page;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> reads;
    } cases[] = {
        {kPageNone,
         {{0x0BAC, 2},
          {0x0BAE, 2},
          {0x0BB0, 2},
          {0x0BEC, 4},
          {0x0BF4, 4},
          {0x0BF0, 4},
          {0x0BE0, 4}}},
        {kPageUserKeys,
         {{0x0BAC, 2},
          {0x0BAE, 2},
          {0x0BB0, 2},
          {0x0BEC, 4},
          {0x0BF4, 4},
          {0x0BF0, 4},
          {0x0BE0, 4},
          {0x0BC0, 2}}},
        {kPageApValues,
         {{0x07E2, 2}, {0x07CC, 2}, {0x07D4, 4}, {0x07F2, 2}, {0x0330, 2}, {0x07C4, 4},
          {0x0800, 4}, {0x0804, 4}, {0x07BC, 4}, {0x0810, 4}, {0x2EE0, 4}, {0x07DC, 4},
          {0x07C8, 4}, {0x07D0, 4}, {0x07EC, 4}, {0x0BAC, 2}, {0x0BAE, 2}, {0x0BB0, 2},
          {0x0BEC, 4}, {0x0BF4, 4}, {0x0BF0, 4}, {0x0BE0, 4}}},
        {kPageUserView,
         {{0x0578, 4},
          {0x057C, 4},
          {0x0570, 8},
          {0x02A0, 2},
          {0x0580, 4},
          {0x02B8, 4},
          {0x0BAC, 2},
          {0x0BAE, 2},
          {0x0BB0, 2},
          {0x0BEC, 4},
          {0x0BF4, 4},
          {0x0BF0, 4},
          {0x0BE0, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        SettleOn(c.page);
        FsuipcFakeClearLog();
        // An empty reply shows the poll found nothing to answer, so the log holds only the reads
        // of an unchanged state and no writes.
        EXPECT_EQ(Poll(), "");
        std::vector<std::pair<std::uint32_t, std::uint32_t>> reads;
        for (const FsuipcFakeAccess& access : FsuipcFakeLog()) {
            EXPECT_FALSE(access.write);
            reads.emplace_back(access.offset, access.size);
        }
        EXPECT_EQ(reads, c.reads);
    }
}

} // namespace
