// The Tarvik page displays: the autopilot-values page's values and the edited value kept on
// show, the lamps of both autopilot pages, the throttle, and the attitude page.
#include "tarvik_display_fixture.h"

#include <limits>

namespace {

// Each case starts from the quiet values with fresh caches, so its one changed word must give
// exactly one reply and the next poll nothing. Headings run 65536 units to the circle: 16384 is
// 090, and 182 is about 0.9998 degrees, which simulator version 8 rounds to 001. 364 is about
// 1.9995 degrees, rounded to 002 under version 8 but truncated to 001 under version 7. 65535
// rounds up to 360 and is not wrapped to 000. Speed keeps a fourth digit, while altitude is cut to
// five characters.
TEST_F(TarvikDisplayTest, ApValuesPageConvertsEachValue) {
    // Vertical speed shows its word divided by ten, truncated toward zero, always with a sign and
    // three digits: -1505 gives -150 and 1009 gives +100. The altimeter word 16212 shows as 2992,
    // and 0xFFFF gives five digits, 12095, which are not cut.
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
        // Each case sets the version before settling, so the page converts the heading with that
        // case's version.
        SimVersion = c.simVersion;
        SettleOn(kPageApValues);
        SetValues({c.value});
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
}

// The values are set in the reverse of their reply order, so the replies show the module's own
// fixed order: speed, heading, altitude, vertical speed, altimeter, then the lamps, NAV before
// V/S.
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

// The ten lamp words are listed in the order their replies come. Both autopilot pages send the
// same ON and OF texts in that order, while on the user key page a lamp change sends nothing.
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

// A start-up assumes the lamps the panel starts with off again and sends those that are on;
// the ATT, FD and V/S lamps and the throttle keep what was sent.
TEST_F(TarvikDisplayTest, StartUpResendsOnlyThePanelsStartLamps) {
    // The throttle is set to half before settling, so its DSP4 text has already gone out; the
    // reset below then shows that neither the throttle nor the ATT, FD and V/S lamps come again.
    FsuipcFakeSetValue(0x088C, 2, 8192);
    SettleOn(kPageApModes);
    for (std::uint32_t lamp :
         {0x07C4, 0x0800, 0x0804, 0x07BC, 0x0810, 0x2EE0, 0x07DC, 0x07C8, 0x07D0, 0x07EC})
        FsuipcFakeSetValue(lamp, 4, 1);
    PollUntilQuiet();

    // After the reset the lamps that are still on are sent again in lamp order, followed by the
    // gear and flaps texts, because the simulator holds gear and flaps up.
    ResetDisplayCaches();
    EXPECT_EQ(PollUntilQuiet(), (Replies{"APMNAVON", "APMAPRON", "APMBCRON", "APMAPMON", "APMSPDON",
                                         "APMHDGON", "APMALTON", "GEAOFF", "FLP0"}));
}

// When a value other than the edited one changes, the edited value is sent again right after it. A
// change of the edited value itself, the lamp of that same value, or a lamp with no value behind
// it (APR) sends only its own reply. The edited code stays as it was in every case.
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
    // Every case restores the quiet values, heading 090 and the four lamps off, then resets the
    // caches and settles before setting the edited code, so the code takes effect only for the
    // change that follows.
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

// InvalidateEditedApValue marks the cache of the code held at that moment. The later switch to the
// speed does not move the mark, and the poll that sends the heading makes the heading the edited
// value again.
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
        // Seeding the caches with 1 to 5 shows which field each code marks: codes 1 to 5 mark
        // heading, speed, barometer, altitude and vertical speed in that order, the altitude with
        // the 32-bit mark. 0, 6 and 0xFFFF leave all five untouched.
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

// 8192 shows 50%, so 16384 is full throttle. 16220 is 98.999% and shows 98%, while 16221 is
// 99.005% and already shows MAX, so the text jumps from 98% to MAX. Any negative word shows REV,
// and 0 shows 00%.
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
        // The signed throttle is written as its 16-bit two's-complement word, so -1 becomes
        // 0xFFFF.
        FsuipcFakeSetValue(0x088C, 2, Word(c.throttle) & 0xFFFF);
        EXPECT_EQ(Polls(2), (Replies{c.reply, ""}));
    }

    // While the speed lamp is on, a throttle change is held back. Turning the lamp off sends the
    // lamp first and then the throttle that changed meanwhile.
    FsuipcFakeSetValue(0x07DC, 4, 1);
    EXPECT_EQ(Poll(), "APMSPDON");
    FsuipcFakeSetValue(0x088C, 2, 8192);
    EXPECT_EQ(Poll(), ""); // the speed lamp on: no throttle
    FsuipcFakeSetValue(0x07DC, 4, 0);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"APMSPDOF", "DSP4 50%"}));
}

// The nine template records go out one per poll before any value, and leaving the page pauses the
// stream without losing its place. Three polls, one poll away, then seven polls give all nine
// records plus the airspeed, 250*128 showing as 250.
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
    // Polling until quiet off the page drains whatever the reset brings, so the next poll on the
    // page could only be a template record.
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
        // After each case the words go back to zero. The poll right after that sends the zero
        // texts and is not checked, and the next poll must be quiet.
        for (const SimValue& v : c.values)
            FsuipcFakeSetValue(v.offset, v.size, 0);
        Poll(); // back to zero
        EXPECT_EQ(Poll(), "");
    }
    // The bank is set before the pitch, yet the replies still come pitch first. A zero pitch or
    // bank shows a star in place of the sign.
    SetValues({{0x057C, 4, AngleWord(20.5)}, {0x0578, 4, AngleWord(3.5)}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"DSP0P-03", "DSP4B<20"}));
    SetValues({{0x057C, 4, 0}, {0x0578, 4, 0}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"DSP0P*00", "DSP4B*00"}));
}

} // namespace
