// The Tarvik display poll: first change wins, each change answered once, in the fixed
// order of items; the autopilot pages' values and lamps; the attitude page.
#include "tarvik_fixture.h"

#include "radio_state.h"
#include "tarvik_display_state.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// One simulator value: offset, size in bytes, value (little-endian).
struct SimValue {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint64_t value;
};

void SetValues(const std::vector<SimValue>& values) {
    for (const SimValue& v : values)
        FsuipcFakeSetValue(v.offset, v.size, v.value);
}

std::uint64_t Word(std::int64_t value) {
    return static_cast<std::uint64_t>(value);
}

// A 32-bit angle word (the full circle is 2^32) of degrees.
std::uint64_t AngleWord(double degrees) {
    return Word(static_cast<std::int32_t>(degrees * 4294967296.0 / 360.0)) & 0xFFFFFFFFu;
}

// An 8-byte altitude word (metres times 2^32) of feet.
std::uint64_t AltitudeWord(double feet) {
    return Word(static_cast<std::int64_t>(feet / 3.28084 * 4294967296.0));
}

// The autopilot altitude word (metres times 65536) that the values page shows as feet.
std::uint64_t ApAltitudeWord(double feet) {
    return static_cast<std::uint32_t>(feet / 3.28084 * 65536.0);
}

class TarvikDisplayTest : public TarvikFixture {
  protected:
    void SetUp() override {
        TarvikFixture::SetUp();
        // What a freshly loaded module holds, then its start-up.
        for (bool& lamp : ApLampOn)
            lamp = false;
        ThrottleCache = 0;
        Attitude = AttitudeDisplayState{};
        ApCaches.barometer = 0;
        ResetDisplayCaches();
        SetQuietApValues();
    }

    // The autopilot values as the start values assume them: nothing for the page to send.
    static void SetQuietApValues() {
        SetValues({{0x07E2, 2, 100},
                   {0x07CC, 2, 0},
                   {0x07D4, 4, ApAltitudeWord(10000)},
                   {0x07F2, 2, 1000},
                   {0x0330, 2, 0}});
    }

    // Polls until the poll answers nothing (at most 30 polls); the replies in order.
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int i = 0; i < 30; ++i) {
            std::string reply = Poll();
            if (reply.empty())
                break;
            replies.push_back(reply);
        }
        return replies;
    }

    // Switches to page and answers every change the page has to show first.
    static void SettleOn(TarvikPageMode page) {
        PageMode = page;
        PollUntilQuiet();
    }

    static std::vector<std::string> Polls(int count) {
        std::vector<std::string> replies;
        for (int i = 0; i < count; ++i)
            replies.push_back(Poll());
        return replies;
    }
};

using Replies = std::vector<std::string>;

TEST_F(TarvikDisplayTest, StartValuesAnswerGearAndFlapsOnceThenNothing) {
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEAOFF", "FLP0"}));
    EXPECT_EQ(Poll(), "");
}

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
        ResetDisplayCaches();
        SetValues({{0x0BEC, 4, Word(c.legs[0])},
                   {0x0BF4, 4, Word(c.legs[1])},
                   {0x0BF0, 4, Word(c.legs[2])}});
        EXPECT_EQ(Poll(), c.reply);
    }
}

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
        EXPECT_EQ(Polls(2), (Replies{"GEAOFF", c.reply}));
    }
}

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
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        SetQuietApValues();
        DisplaySource = kDisplayTransponder;
        FsuipcFakeSetValue(0x0354, 2, 0x1200);
        SettleOn(c.page);
        SetValues(c.change);
        EXPECT_EQ(PollUntilQuiet(), c.replies);
    }
}

TEST_F(TarvikDisplayTest, MarkerOnIsAnsweredOnceAndOffAsMkrx) {
    SettleOn(kPageNone);
    FsuipcFakeSetValue(0x0BAC, 2, 1);
    EXPECT_EQ(Polls(3), (Replies{"MKRI", "", ""}));
    FsuipcFakeSetValue(0x0BAC, 2, 0);
    FsuipcFakeSetValue(0x0BB0, 2, 1);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"MKRX", "MKRO"}));
}

TEST_F(TarvikDisplayTest, UserPageAnswersPendingPercentagesAndTheTrimOnItsFirstPoll) {
    // Changes on another page leave their percentages pending until the user page.
    FsuipcFakeSetValue(0x0BEC, 4, 16383);
    FsuipcFakeSetValue(0x0BF4, 4, 16383);
    FsuipcFakeSetValue(0x0BF0, 4, 16383);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEADN", "FLP0"}));
    PageMode = kPageUserKeys;
    EXPECT_EQ(PollUntilQuiet(), (Replies{"GEA+100", "FLP+000", "TRM+000"}));
}

TEST_F(TarvikDisplayTest, ApValuesPageConvertsEachValue) {
    const struct {
        const char* name;
        std::uint16_t simVersion;
        SimValue value;
        const char* reply;
    } cases[] = {
        {"speed", 8, {0x07E2, 2, 250}, "SPD250"},
        {"speed of four digits", 8, {0x07E2, 2, 1234}, "SPD1234"},
        {"heading full circle", 8, {0x07CC, 2, 65535}, "HDG360"},
        {"heading rounded", 8, {0x07CC, 2, 182}, "HDG001"},
        {"heading rounded up", 8, {0x07CC, 2, 364}, "HDG002"},
        {"heading truncated", 7, {0x07CC, 2, 364}, "HDG001"},
        {"heading quarter", 8, {0x07CC, 2, 16384}, "HDG090"},
        {"altitude", 8, {0x07D4, 4, ApAltitudeWord(35000.2)}, "ALT35000"},
        {"altitude low", 8, {0x07D4, 4, ApAltitudeWord(500.2)}, "ALT00500"},
        {"altitude cut", 8, {0x07D4, 4, ApAltitudeWord(123456.2)}, "ALT12345"},
        {"altitude word all set", 8, {0x07D4, 4, 0xFFFFFFFFu}, "ALT21501"},
        {"vertical speed down", 8, {0x07F2, 2, Word(-1505) & 0xFFFF}, "VVS-150"},
        {"vertical speed up", 8, {0x07F2, 2, 500}, "VVS+050"},
        {"vertical speed word", 8, {0x07F2, 2, 1009}, "VVS+100"}, // shows as before
        {"vertical speed zero", 8, {0x07F2, 2, 0}, "VVS+000"},
        {"altimeter", 8, {0x0330, 2, 16212}, "BAR2992"},
        {"altimeter word max", 8, {0x0330, 2, 0xFFFF}, "BAR12095"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuietApValues();
        ResetDisplayCaches();
        SimVersion = c.simVersion;
        SettleOn(kPageApValues);
        SetValues({c.value});
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
}

TEST_F(TarvikDisplayTest, ApValuesComeInOrderThenTheLamps) {
    SettleOn(kPageApValues);
    SetValues({{0x0330, 2, 16212},
               {0x07F2, 2, 500},
               {0x07D4, 4, ApAltitudeWord(2000.2)},
               {0x07CC, 2, 16384},
               {0x07E2, 2, 250},
               {0x07EC, 4, 1},
               {0x07C4, 4, 1}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"SPD250", "HDG090", "ALT02000", "VVS+050", "BAR2992",
                                         "APMNAVON", "APMVSSON"}));
}

TEST_F(TarvikDisplayTest, LampsOnAndOffInTheirOrderOnBothAutopilotPages) {
    const std::uint32_t lamps[] = {0x07C4, 0x0800, 0x0804, 0x07BC, 0x0810,
                                   0x2EE0, 0x07DC, 0x07C8, 0x07D0, 0x07EC};
    const Replies on = {"APMNAVON", "APMAPRON", "APMBCRON", "APMAPMON", "APMATTON",
                        "APMFDDON", "APMSPDON", "APMHDGON", "APMALTON", "APMVSSON"};
    const Replies off = {"APMNAVOF", "APMAPROF", "APMBCROF", "APMAPMOF", "APMATTOF",
                         "APMFDDOF", "APMSPDOF", "APMHDGOF", "APMALTOF", "APMVSSOF"};
    for (TarvikPageMode page : {kPageApValues, kPageApModes}) {
        SCOPED_TRACE(page);
        SettleOn(page);
        for (std::uint32_t lamp : lamps)
            FsuipcFakeSetValue(lamp, 4, 0x01000000); // any bit counts
        EXPECT_EQ(PollUntilQuiet(), on);
        for (std::uint32_t lamp : lamps)
            FsuipcFakeSetValue(lamp, 4, 0);
        EXPECT_EQ(PollUntilQuiet(), off);
    }
    SettleOn(kPageUserKeys);
    FsuipcFakeSetValue(0x07C4, 4, 1);
    EXPECT_EQ(Poll(), "");
}

TEST_F(TarvikDisplayTest, EditedValueIsShownAgainAfterOtherChanges) {
    // The simulator holds heading 090, the panel shows it and the user edits it.
    FsuipcFakeSetValue(0x07CC, 2, 16384);
    const struct {
        const char* name;
        std::uint16_t edited;
        std::vector<SimValue> change;
        Replies replies;
        std::uint16_t editedAfter;
    } cases[] = {
        {"speed change brings the heading back",
         kEditedHeading,
         {{0x07E2, 2, 250}},
         {"SPD250", "HDG090"},
         kEditedHeading},
        {"own change invalidates nothing",
         kEditedHeading,
         {{0x07CC, 2, 16566}},
         {"HDG091"},
         kEditedHeading},
        {"altimeter change brings the altitude back",
         kEditedAltitude,
         {{0x0330, 2, 100}},
         {"BAR0018", "ALT10000"},
         kEditedAltitude},
        {"heading lamp brings the speed back",
         kEditedSpeed,
         {{0x07C8, 4, 1}},
         {"APMHDGON", "SPD100"},
         kEditedSpeed},
        {"speed lamp while editing the speed",
         kEditedSpeed,
         {{0x07DC, 4, 1}},
         {"APMSPDON"},
         kEditedSpeed},
        {"lamp of no value invalidates nothing",
         kEditedHeading,
         {{0x0800, 4, 1}},
         {"APMAPRON"},
         kEditedHeading},
        {"no edited value",
         kEditedNone,
         {{0x07E2, 2, 250}, {0x07D0, 4, 1}},
         {"SPD250", "APMALTON"},
         kEditedNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuietApValues();
        FsuipcFakeSetValue(0x07CC, 2, 16384);
        for (std::uint32_t lamp : {0x07C8u, 0x07DCu, 0x0800u, 0x07D0u})
            FsuipcFakeSetValue(lamp, 4, 0);
        ResetDisplayCaches();
        SettleOn(kPageApValues);
        EditedApValue = c.edited;
        SetValues(c.change);
        EXPECT_EQ(PollUntilQuiet(), c.replies);
        EXPECT_EQ(EditedApValue, c.editedAfter);
    }
}

TEST_F(TarvikDisplayTest, ValueSentAgainAfterInvalidationBecomesTheEditedOne) {
    FsuipcFakeSetValue(0x07CC, 2, 16384);
    SettleOn(kPageApValues);
    EditedApValue = kEditedHeading;
    InvalidateEditedApValue();
    EditedApValue = kEditedSpeed; // the user turns to the speed meanwhile
    EXPECT_EQ(Poll(), "HDG090");
    EXPECT_EQ(EditedApValue, kEditedHeading);
    EXPECT_EQ(Poll(), ""); // the speed was not invalidated

    // Every code marks its own cache, the altitude's in 32 bits; others change nothing.
    for (std::uint16_t code : {0, 1, 2, 3, 4, 5, 6, 0xFFFF}) {
        ApCaches = ApValueCaches{1, 2, 3, 4, 5};
        EditedApValue = code;
        InvalidateEditedApValue();
        const ApValueCaches& a = ApCaches;
        EXPECT_EQ(a.heading, code == 1 ? kInvalidated16 : 1) << code;
        EXPECT_EQ(a.speed, code == 2 ? kInvalidated16 : 2) << code;
        EXPECT_EQ(a.barometer, code == 3 ? kInvalidated16 : 3) << code;
        EXPECT_EQ(a.altitude, code == 4 ? kInvalidated32 : 4u) << code;
        EXPECT_EQ(a.verticalSpeed, code == 5 ? kInvalidated16 : 5) << code;
    }
}

TEST_F(TarvikDisplayTest, ThrottleOnTheModesPageUnlessTheSpeedLampIsOn) {
    const struct {
        std::int64_t throttle;
        const char* reply;
    } cases[] = {
        {8192, "DSP4 50%"},  {1, "DSP4 00%"},  {16220, "DSP4 98%"},  {16221, "DSP4 MAX"},
        {32767, "DSP4 MAX"}, {-1, "DSP4 REV"}, {-32768, "DSP4 REV"}, {0, "DSP4 00%"},
    };
    SettleOn(kPageApModes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throttle);
        FsuipcFakeSetValue(0x088C, 2, Word(c.throttle) & 0xFFFF);
        EXPECT_EQ(Polls(2), (Replies{c.reply, ""}));
    }

    FsuipcFakeSetValue(0x07DC, 4, 1);
    EXPECT_EQ(Poll(), "APMSPDON");
    FsuipcFakeSetValue(0x088C, 2, 8192);
    EXPECT_EQ(Poll(), ""); // the speed lamp on: no throttle
    FsuipcFakeSetValue(0x07DC, 4, 0);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"APMSPDOF", "DSP4 50%"}));
}

TEST_F(TarvikDisplayTest, AttitudePageStreamsItsTemplateOnceThenItsValues) {
    const Replies templateRecords = {"DSPS0000", "DSP*P*00", "DSP* HDG", "DSP* SPD", "DSP* ALT",
                                     "DSP*B*00", "DSP* 000", "DSP* 000", "DSP* 000"};
    SettleOn(kPageNone);
    PageMode = kPageUserView;
    // Values already there wait for the template.
    FsuipcFakeSetValue(0x02B8, 4, 250 * 128);
    Replies replies = Polls(3);
    PageMode = kPageNone; // away in the middle, and back: it goes on where it stopped
    EXPECT_EQ(Poll(), "");
    PageMode = kPageUserView;
    for (const std::string& r : Polls(7))
        replies.push_back(r);
    Replies expected = templateRecords;
    expected.push_back("DSP6 250");
    EXPECT_EQ(replies, expected);
    EXPECT_EQ(Poll(), "");

    // Not sent again for the rest of the load, even after a start-up.
    ResetDisplayCaches();
    PageMode = kPageNone;
    PollUntilQuiet();
    PageMode = kPageUserView;
    EXPECT_EQ(Poll(), "");
}

TEST_F(TarvikDisplayTest, AttitudeValuesAnswerTheirTexts) {
    const struct {
        const char* name;
        std::vector<SimValue> values;
        const char* reply;
    } cases[] = {
        {"pitch down", {{0x0578, 4, AngleWord(5.5)}}, "DSP0P-05"},
        {"pitch up", {{0x0578, 4, AngleWord(-12.5)}}, "DSP0P+12"},
        {"pitch below a degree", {{0x0578, 4, AngleWord(0.9)}}, ""},
        {"bank left", {{0x057C, 4, AngleWord(-30.5)}}, "DSP4B>30"},
        {"bank right", {{0x057C, 4, AngleWord(30.5)}}, "DSP4B<30"},
        {"bank cut", {{0x057C, 4, AngleWord(-179.5)}}, "DSP4B>17"},
        {"altitude", {{0x0570, 8, AltitudeWord(35000.5)}}, "DSP7 350"},
        {"altitude rounded up", {{0x0570, 8, AltitudeWord(150.5)}}, "DSP7 002"},
        {"altitude rounded down", {{0x0570, 8, AltitudeWord(149.5)}}, "DSP7 001"},
        {"altitude below ground", {{0x0570, 8, AltitudeWord(-200.5)}}, "DSP7 -01"},
        {"altitude cut", {{0x0570, 8, AltitudeWord(123456.5)}}, "DSP7 123"},
        {"altitude word max", {{0x0570, 8, 0x7FFFFFFFFFFFFFFFu}}, "DSP7 704"},
        {"altitude word min", {{0x0570, 8, 0x8000000000000000u}}, "DSP7 -70"},
        {"heading west of true", {{0x02A0, 2, 2731}, {0x0580, 4, AngleWord(10.5)}}, "DSP5 355"},
        {"heading", {{0x0580, 4, AngleWord(100.5)}}, "DSP5 100"},
        {"heading with variation",
         {{0x02A0, 2, Word(-1820) & 0xFFFF}, {0x0580, 4, AngleWord(100.5)}},
         "DSP5 109"},
        {"airspeed", {{0x02B8, 4, 250 * 128 + 127}}, "DSP6 250"},
        {"airspeed cut", {{0x02B8, 4, 1234 * 128}}, "DSP6 123"},
        {"airspeed word min", {{0x02B8, 4, 0x80000000u}}, "DSP6 -16"},
    };
    SettleOn(kPageUserView);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetValues(c.values);
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
        for (const SimValue& v : c.values)
            FsuipcFakeSetValue(v.offset, v.size, 0);
        Poll(); // back to zero
        EXPECT_EQ(Poll(), "");
    }
    SetValues({{0x057C, 4, AngleWord(20.5)}, {0x0578, 4, AngleWord(3.5)}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"DSP0P-03", "DSP4B<20"}));
    SetValues({{0x057C, 4, 0}, {0x0578, 4, 0}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"DSP0P*00", "DSP4B*00"}));
}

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
        FsuipcFakeRefuseRead(c.refused);
        EXPECT_EQ(Poll(), c.whileRefused);
        FsuipcFakeRefuseRead(c.refused, false);
        EXPECT_EQ(Poll(), c.afterwards);
    }
}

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
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(SimMainWindow, again);
}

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
