// The PMDG Tarvik module's page display: the add-on's speed, heading and altitude in its
// two offset layouts, the attitude page on the three pages without the default panel, and
// the default handlers storing what they set in the caches this display compares.
#include "tarvik_display_fixture.h"
#include "tarvik_pmdg_page_display.h"

#include <cstring>
#include <limits>

namespace {

// The layout select word is itself layout A's speed: at 399 it shows as SPD399, while at 400 the
// page reads layout B's speed, float heading and altitude in tens instead.
constexpr std::uint32_t kLayoutSelect = 0x62AF;
constexpr std::uint32_t kHeadingA = 0x62AD;
constexpr std::uint32_t kAltitudeFeet = 0x62B9;
constexpr std::uint32_t kSpeedB = 0x621E;
constexpr std::uint32_t kHeadingFloat = 0x622A;
constexpr std::uint32_t kAltitudeTens = 0x622E;

// The bits of a 32-bit float, as the add-on stores its heading.
std::uint64_t FloatWord(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// These are the same nine records as the default module's attitude page template.
const Replies kTemplate = {"DSPS0000", "DSP*P*00", "DSP* HDG", "DSP* SPD", "DSP* ALT",
                           "DSP*B*00", "DSP* 000", "DSP* 000", "DSP* 000"};

class TarvikPmdgTest : public TarvikDisplayTest {
  protected:
    void SetUp() override {
        TarvikDisplayTest::SetUp();
        // The started flags are cleared so that every test finds each page without the default
        // panel not yet streamed.
        for (bool& started : AttitudePageStarted)
            started = false;
        SetQuietPmdgValues(100);
        SettleOn(kPageApValues);
        // The caches are seeded after settling, so every comparison starts from speed 100, heading
        // 90 and altitude 100, which is 10000 feet kept in hundreds.
        SetQuietCaches();
    }

    // Both layouts hold speed 100, heading 90 and altitude 10000 feet; select picks one.
    static void SetQuietPmdgValues(std::uint16_t select) {
        SetValues({{kLayoutSelect, 2, select},
                   {kHeadingA, 2, 90},
                   {kAltitudeFeet, 2, 10000},
                   {kSpeedB, 2, 100},
                   {kHeadingFloat, 4, FloatWord(90.0f)},
                   {kAltitudeTens, 2, 1000}});
    }

    // The caches as if the quiet values had been sent.
    static void SetQuietCaches() {
        ApCaches.speed = 100;
        ApCaches.heading = 90;
        ApCaches.altitude = 100;
    }
};

// Layout A shows its heading word as it is, so 0xFFFF gives HDG65535 and 360 gives 000, and it
// truncates altitude feet to hundreds, so 35099 gives 350. Layout B divides its altitude in tens
// by ten, so 0xFFFF gives 6553. It truncates its float heading toward zero and keeps the last
// three digits, so 1234 gives 234 and -1234.9 gives -234. NaN shows 000, and infinity and ±1e20
// give 647 and -648, the last digits of 2147483647 and -2147483648.
TEST_F(TarvikPmdgTest, ApValuesFromEitherLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        std::uint16_t select;
        std::vector<SimValue> change;
        Replies replies;
    } cases[] = {
        {"399 is layout A's speed", 399, {}, {"SPD399"}},
        {"400 is layout B", 400, {}, {}},
        {"layout B speed", 400, {{kSpeedB, 2, 250}}, {"SPD250"}},
        {"layout A heading", 100, {{kHeadingA, 2, 180}}, {"HDG180"}},
        {"layout A north", 100, {{kHeadingA, 2, 360}}, {"HDG000"}},
        {"layout A heading word max", 100, {{kHeadingA, 2, 0xFFFF}}, {"HDG65535"}},
        {"layout A altitude", 100, {{kAltitudeFeet, 2, 35000}}, {"ALT350"}},
        {"layout A altitude truncated", 100, {{kAltitudeFeet, 2, 35099}}, {"ALT350"}},
        {"layout A altitude word max", 100, {{kAltitudeFeet, 2, 0xFFFF}}, {"ALT655"}},
        {"layout B altitude", 400, {{kAltitudeTens, 2, 3500}}, {"ALT350"}},
        {"layout B altitude word max", 400, {{kAltitudeTens, 2, 0xFFFF}}, {"ALT6553"}},
        {"layout B heading truncated", 400, {{kHeadingFloat, 4, FloatWord(359.9f)}}, {"HDG359"}},
        {"layout B heading in three digits",
         400,
         {{kHeadingFloat, 4, FloatWord(1234.0f)}},
         {"HDG234"}},
        {"layout B negative heading", 400, {{kHeadingFloat, 4, FloatWord(-1234.9f)}}, {"HDG-234"}},
        {"layout B north as it is", 400, {{kHeadingFloat, 4, FloatWord(360.0f)}}, {"HDG360"}},
        {"layout B NaN", 400, {{kHeadingFloat, 4, FloatWord(nan)}}, {"HDG000"}},
        {"layout B infinity", 400, {{kHeadingFloat, 4, FloatWord(inf)}}, {"HDG647"}},
        {"layout B huge", 400, {{kHeadingFloat, 4, FloatWord(1e20f)}}, {"HDG647"}},
        {"layout B huge negative", 400, {{kHeadingFloat, 4, FloatWord(-1e20f)}}, {"HDG-648"}},
        {"layout A order",
         250,
         {{kAltitudeFeet, 2, 2000}, {kHeadingA, 2, 45}},
         {"SPD250", "HDG045", "ALT020"}},
        {"layout B order",
         400,
         {{kAltitudeTens, 2, 200}, {kHeadingFloat, 4, FloatWord(45.5f)}, {kSpeedB, 2, 250}},
         {"SPD250", "HDG045", "ALT020"}},
    };
    // Each case reloads the quiet values with its own select word and re-seeds the caches, so only
    // the case's change, or the select word read as layout A's speed, can reply. Switching to
    // layout B alone replies nothing, because its quiet values match the caches.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuietPmdgValues(c.select);
        SetQuietCaches();
        SetValues(c.change);
        EXPECT_EQ(PollUntilQuiet(), c.replies);
    }
}

// North is shown as 000 but cached as 360, so a later 0 differs from the cache and is sent again,
// also as 000.
TEST_F(TarvikPmdgTest, NorthIsCachedAs360AndNothingIsInvalidated) {
    FsuipcFakeSetValue(kHeadingA, 2, 360);
    EXPECT_EQ(Polls(2), (Replies{"HDG000", ""}));
    EXPECT_EQ(ApCaches.heading, 360);
    FsuipcFakeSetValue(kHeadingA, 2, 0);
    EXPECT_EQ(Polls(2), (Replies{"HDG000", ""}));

    // The edited heading is not brought back by other changes.
    EditedApValue = kEditedHeading;
    // The speed, the heading lamp, the vertical speed and the altimeter all change, yet only the
    // speed replies. This display sends no lamps, vertical speed or altimeter, and it does not
    // bring the edited heading back.
    SetValues({{kLayoutSelect, 2, 250}, {0x07C8, 4, 1}, {0x07F2, 2, 500}, {0x0330, 2, 16212}});
    EXPECT_EQ(PollUntilQuiet(), (Replies{"SPD250"}));
}

// A refused read skips only that value, and the first poll after the read is allowed again sends
// it.
TEST_F(TarvikPmdgTest, FailedReadSkipsTheValue) {
    SetValues({{kHeadingA, 2, 45}, {kAltitudeFeet, 2, 2000}});
    FsuipcFakeRefuseRead(kHeadingA);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"ALT020"}));
    FsuipcFakeRefuseRead(kHeadingA, false);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"HDG045"}));

    // Without the layout word the page shows nothing.
    SetValues({{kLayoutSelect, 2, 250}, {kAltitudeFeet, 2, 3000}});
    // A refused layout word stops the whole page, so even the altitude change waits until the word
    // can be read.
    FsuipcFakeRefuseRead(kLayoutSelect);
    EXPECT_EQ(PollUntilQuiet(), Replies{});
    FsuipcFakeRefuseRead(kLayoutSelect, false);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"SPD250", "ALT030"}));

    // The speed cache still holds 250 from above, so switching to layout B with its speed of 100
    // sends SPD100 along with the altitude, while the refused float heading is left out.
    SetQuietPmdgValues(400);
    SetValues({{kHeadingFloat, 4, FloatWord(45.0f)}, {kAltitudeTens, 2, 500}});
    FsuipcFakeRefuseRead(kHeadingFloat);
    EXPECT_EQ(PollUntilQuiet(), (Replies{"SPD100", "ALT050"}));
}

// On each of the five pages, turning every lamp on and changing the throttle, vertical speed and
// altimeter gives no reply.
TEST_F(TarvikPmdgTest, NoThrottleLampsOrOtherValuesOnAnyPage) {
    const std::uint32_t lamps[] = {0x07C4, 0x0800, 0x0804, 0x07BC, 0x0810,
                                   0x2EE0, 0x07DC, 0x07C8, 0x07D0, 0x07EC};
    for (TarvikPageMode page :
         {kPageApValues, kPageApModes, kPageUserKeys, kPageRadio, kPageNone}) {
        SCOPED_TRACE(page);
        for (std::uint32_t lamp : lamps)
            FsuipcFakeSetValue(lamp, 4, 0);
        SetValues({{0x088C, 2, 0}, {0x07F2, 2, 1000}, {0x0330, 2, 0}});
        SettleOn(page);
        for (std::uint32_t lamp : lamps)
            FsuipcFakeSetValue(lamp, 4, 1);
        SetValues({{0x088C, 2, 8192}, {0x07F2, 2, 500}, {0x0330, 2, 16212}});
        EXPECT_EQ(Poll(), "");
    }
}

// Each page without the default panel has its own started flag, but all of them share the value
// caches. Page 3 therefore streams only the template, since the airspeed has already been sent,
// and a pitch changed before switching to page 5 follows that page's template.
TEST_F(TarvikPmdgTest, EachPageWithoutDefaultPanelStreamsTheTemplateOnce) {
    FsuipcFakeSetValue(0x02B8, 4, 250 * 128);
    PageMode = kPageUserView;
    Replies expected = kTemplate;
    expected.push_back("DSP6 250");
    EXPECT_EQ(PollUntilQuiet(), expected);

    // Page 3 for the first time: the template again, the unchanged airspeed not resent.
    PageMode = kPageApValuesNoPanel;
    EXPECT_EQ(PollUntilQuiet(), kTemplate);

    // Page 5 starts in the middle of page 3's values: the shared caches carry over.
    FsuipcFakeSetValue(0x0578, 4, AngleWord(5.5));
    PageMode = kPageApModesNoPanel;
    expected = kTemplate;
    expected.push_back("DSP0P-05");
    EXPECT_EQ(PollUntilQuiet(), expected);

    // Each page once per load.
    FsuipcFakeSetValue(0x02B8, 4, 200 * 128);
    PageMode = kPageUserView;
    EXPECT_EQ(PollUntilQuiet(), (Replies{"DSP6 200"}));
    for (TarvikPageMode page : {kPageApValuesNoPanel, kPageApModesNoPanel, kPageUserView}) {
        PageMode = page;
        EXPECT_EQ(Poll(), "") << page;
    }
}

// Unlike the default attitude page, which resumes where it stopped, switching to page 3 after
// three records streams page 3's whole template. Back on the user view page nothing comes, so its
// remaining six records are dropped.
TEST_F(TarvikPmdgTest, LeavingMidTemplateForAnotherPageStartsItAgain) {
    PageMode = kPageUserView;
    EXPECT_EQ(Polls(3), (Replies{"DSPS0000", "DSP*P*00", "DSP* HDG"}));
    PageMode = kPageApValuesNoPanel;
    EXPECT_EQ(PollUntilQuiet(), kTemplate);
    PageMode = kPageUserView; // already started: nothing left to stream
    EXPECT_EQ(Poll(), "");
}

// Each knob message replies nothing and stores its value in the page's own units, so when the
// add-on then shows that value the poll finds it unchanged. ALT350+ stores 350, matching 35000
// feet, and ALT123- leaves 123 in the cache.
TEST_F(TarvikPmdgTest, KnobTurnsStoreTheValueInThePagesUnits) {
    const struct {
        const char* message;
        SimValue shown; // the add-on then shows the value set
    } cases[] = {
        {"HDG270+", {kHeadingA, 2, 270}},
        {"SPD250-", {kLayoutSelect, 2, 250}},
        {"ALT350+", {kAltitudeFeet, 2, 35000}},
        {"ALT123-", {kAltitudeFeet, 2, 12300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SetQuietPmdgValues(100);
        SetQuietCaches();
        EXPECT_EQ(Handle(c.message), "");
        SetValues({c.shown});
        EXPECT_EQ(Poll(), "");
    }
    EXPECT_EQ(ApCaches.altitude, 123u);
    // The simulator's own altitude still gets feet: 12300 ft as metres times 65536.
    EXPECT_EQ(FsuipcFakeGetValue(0x07D4, 4), static_cast<std::uint64_t>(12300 / 3.28084 * 65536.0));
}

} // namespace
