// The MCP displays of KSV2_MCP_KeyCmd_FSUIPC (the aircraft's own state) and
// KSV2_MCP_PMDG_744_FSUIPC (the PMDG add-on's autopilot windows), each through the display
// poll of a program that links that deliverable's variant table (KSV2_OMBREL_VARIANT_UNDER_TEST
// names its display). Each program compiles the variant table's test and the cases of its
// own deliverable only (KSV2_OMBREL_KEYCMD_CASES or KSV2_OMBREL_PMDG_CASES).
#include "ombrel_fixture.h"
#include "ombrel_keycmd_display.h"
#include "ombrel_pmdg_display.h"
#include "ombrel_variant.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The simulator's 4-byte angle (2^32 to the circle) for degrees, as an unsigned word.
std::uint64_t Angle32(double degrees) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(degrees / 360.0 * 4294967296.0)) &
           0xFFFFFFFFu;
}

#ifdef KSV2_OMBREL_KEYCMD_CASES
// The same for the 2-byte angle (65536 to the circle).
std::uint64_t Angle16(double degrees) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(degrees / 360.0 * 65536.0)) &
           0xFFFFu;
}

// A degrees value half a degree further from zero, so that truncation gives the whole one.
double Whole(int degrees) {
    return degrees < 0 ? degrees - 0.5 : degrees + 0.5;
}

// The angle words that truncate to whole degrees; -180 is the lowest word itself.
std::uint64_t WholeAngle32(int degrees) {
    return degrees == -180 ? 0x80000000u : Angle32(Whole(degrees));
}
std::uint64_t WholeAngle16(int degrees) {
    return degrees == -180 ? 0x8000u : Angle16(Whole(degrees));
}
#endif // KSV2_OMBREL_KEYCMD_CASES

class OmbrelVariantTest : public OmbrelFixture {
  protected:
    // Checks that this program links the variant whose display is display.
    void RequireDisplay(void (*display)(PanelRecord&)) {
        ASSERT_EQ(kOmbrelVariant.buildMcpDisplay, display) << "another deliverable's display";
        // Every simulator offset reads 0: attitude level, everything else 0.
        McpCaches.pitch = 0;
        McpCaches.bank = 0;
        KeyCmdCaches = {0, 0, 0};
    }

    // The replies of successive polls up to the first empty one (at most 30).
    static std::vector<std::string> PollUntilQuiet() {
        std::vector<std::string> replies;
        for (int poll = 0; poll < 30; ++poll) {
            const std::string reply = Poll();
            if (reply.empty())
                return replies;
            replies.push_back(reply);
        }
        ADD_FAILURE() << "the poll never went quiet";
        return replies;
    }
};

// ---- the variant table ----

TEST_F(OmbrelVariantTest, TableHasTheDeliverablesDisplayAndTheDefaultHandlers) {
    EXPECT_EQ(kOmbrelVariant.buildMcpDisplay, &KSV2_OMBREL_VARIANT_UNDER_TEST);
    EXPECT_EQ(kOmbrelVariant.resetMcpDisplay, nullptr);
    EXPECT_EQ(kOmbrelVariant.startAddOn, nullptr);
    EXPECT_EQ(kOmbrelVariant.closeAddOn, nullptr);
    for (OmbrelTailHandler handler :
         {kOmbrelVariant.adf, kOmbrelVariant.com, kOmbrelVariant.dme, kOmbrelVariant.crs,
          kOmbrelVariant.nav, kOmbrelVariant.trn, kOmbrelVariant.obs, kOmbrelVariant.spd,
          kOmbrelVariant.hdg, kOmbrelVariant.alt, kOmbrelVariant.vvs, kOmbrelVariant.apl,
          kOmbrelVariant.min, kOmbrelVariant.bar, kOmbrelVariant.ndm, kOmbrelVariant.ndr,
          kOmbrelVariant.efi, kOmbrelVariant.ctl})
        EXPECT_NE(handler, nullptr);
}

// ---- KSV2_MCP_KeyCmd_FSUIPC ----
#ifdef KSV2_OMBREL_KEYCMD_CASES

class KeyCmdDisplayTest : public OmbrelVariantTest {
  protected:
    void SetUp() override {
        OmbrelVariantTest::SetUp();
        RequireDisplay(BuildKeyCmdMcpDisplay);
    }
    // The altitude word (8 bytes, 2^32ths of a metre) that converts to feet and a fraction.
    static std::uint64_t AltitudeFor(double feet) {
        return static_cast<std::uint64_t>(
            static_cast<std::int64_t>(std::ceil(feet * 4294967296.0 / 3.28084)));
    }
};

// Everything changed at once: one item per poll, pitch and bank first, no autopilot mark,
// annunciator or lamp, and the suppression flags have no say.
TEST_F(KeyCmdDisplayTest, ItemsInOrderWithTheAttitudeAlwaysLive) {
    FsuipcFakeSetValue(0x0578, 4, Angle32(-5.5));
    FsuipcFakeSetValue(0x057C, 4, Angle32(12.5));
    FsuipcFakeSetValue(0x0570, 8, AltitudeFor(10000.5));
    FsuipcFakeSetValue(0x0580, 4, Angle32(90.5));
    FsuipcFakeSetValue(0x02B8, 4, 250 * 128);
    FsuipcFakeSetValue(0x07BC, 4, 1); // the autopilot engaged
    for (std::uint32_t offset : {0x07C4, 0x0800, 0x0804, 0x07DC, 0x07C8, 0x07D0})
        FsuipcFakeSetValue(offset, 4, 1);
    for (bool& suppressed : WindowSuppressed)
        suppressed = true;
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("DSP1+05+", "DSP0<12<", "ALT100", "HDG090", "SPD250"));

    FsuipcFakeSetValue(0x0578, 4, Angle32(3.5));
    FsuipcFakeSetValue(0x057C, 4, Angle32(0.5));
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1-03-", "DSP0<00>"));
}

// Hundreds of feet: the feet truncated, then (feet + 50) / 100 truncated toward zero; the
// largest words neither overflow nor run past the reply's eight characters.
TEST_F(KeyCmdDisplayTest, AltitudeInHundredsOfFeet) {
    const struct {
        std::uint64_t word;
        const char* reply;
    } cases[] = {
        {AltitudeFor(34949.5), "ALT349"},
        {AltitudeFor(34950.5), "ALT350"},
        {AltitudeFor(35049.5), "ALT350"},
        {AltitudeFor(35050.5), "ALT351"},
        {AltitudeFor(49.5), "ALT000"},
        {AltitudeFor(-149.5), "ALT000"}, // (-149 + 50) / 100 is 0
        {AltitudeFor(-151.5), "ALT-01"},
        {static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()),
         "ALT70455"}, // 70455503 hundreds
        {static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::min()), "ALT-7045"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        KeyCmdCaches.altitudeHundreds = -999999;
        FsuipcFakeSetValue(0x0570, 8, c.word);
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
}

// The shown heading is the true heading less the variation, each truncated to whole degrees
// first; a negative one shows as 360 less its magnitude. The cache holds the signed value.
TEST_F(KeyCmdDisplayTest, HeadingLessTheVariation) {
    const struct {
        int heading, variation;
        const char* reply;
    } cases[] = {
        {10, 15, "HDG355"},    {-90, 0, "HDG270"},    {179, -5, "HDG184"},
        {179, -180, "HDG359"}, {-180, 179, "HDG001"}, {-180, -180, "HDG000"},
        {0, 1, "HDG359"},      {1, 0, "HDG001"},      {5, 0, "HDG005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        KeyCmdCaches.heading = 9999;
        FsuipcFakeSetValue(0x0580, 4, WholeAngle32(c.heading));
        FsuipcFakeSetValue(0x02A0, 2, WholeAngle16(c.variation));
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
    // The same window value from another signed value is sent again: -5 and 355 both show
    // as 355.
    FsuipcFakeSetValue(0x0580, 4, WholeAngle32(-5));
    FsuipcFakeSetValue(0x02A0, 2, 0);
    EXPECT_EQ(Poll(), "HDG355");
    FsuipcFakeSetValue(0x0580, 4, WholeAngle32(179));
    FsuipcFakeSetValue(0x02A0, 2, WholeAngle16(-176));
    EXPECT_EQ(Poll(), "HDG355");
    EXPECT_EQ(KeyCmdCaches.heading, 355);
}

// The window's degrees for the signed heading, the full circle included (180 less a
// variation of -180), which goes out as it is.
TEST_F(KeyCmdDisplayTest, WindowHeadingOfTheSignedValue) {
    const struct {
        std::int32_t shown, window;
    } cases[] = {{0, 0}, {-5, 355}, {-359, 1}, {184, 184}, {359, 359}, {360, 360}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyCmdWindowHeading(c.shown), c.window) << c.shown;
}

// The speed word in 128ths of a knot, truncated toward zero; nothing past eight characters.
TEST_F(KeyCmdDisplayTest, SpeedInWholeKnots) {
    const struct {
        std::int64_t word;
        const char* reply;
    } cases[] = {
        {250 * 128 + 127, "SPD250"},
        {-200, "SPD-01"},
        {128, "SPD001"},
        {std::numeric_limits<std::int32_t>::min(), "SPD-1677"},
        {std::numeric_limits<std::int32_t>::max(), "SPD16777"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        KeyCmdCaches.speed = 99999;
        FsuipcFakeSetValue(0x02B8, 4, static_cast<std::uint64_t>(c.word) & 0xFFFFFFFFu);
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
    FsuipcFakeSetValue(0x02B8, 4, 127); // 0.99 knots: the cache's 0 after a speed of 0
    KeyCmdCaches.speed = 0;
    EXPECT_EQ(Poll(), "");
}

// A knob's value message, also one the select flag blocks, has the next poll that reaches
// the window's step send the aircraft's value again, unchanged or not; once.
TEST_F(KeyCmdDisplayTest, KnobMessagesHaveTheValueSentAgain) {
    FsuipcFakeSetValue(0x0570, 8, AltitudeFor(12000.5));
    FsuipcFakeSetValue(0x0580, 4, WholeAngle32(45));
    FsuipcFakeSetValue(0x02B8, 4, 180 * 128);
    ASSERT_THAT(PollUntilQuiet(), ElementsAre("ALT120", "HDG045", "SPD180"));

    const struct {
        std::vector<const char*> records;
        std::vector<std::string> replies;
    } cases[] = {
        // The speed fallback writes 0x07E2 and skips the next poll's MCP section.
        {{"SPD250+"}, {"SPD180"}},
        {{"HDG090+"}, {"HDG045"}},
        {{"ALT350-"}, {"ALT120"}},
        {{"SPDSEL+", "SPD250+"}, {"SPD180"}},
        {{"HDGSEL+", "HDG090++"}, {"HDG045"}},
        {{"ALTSEL+", "ALT350--"}, {"ALT120"}},
        {{"SPD250+", "ALT350+", "HDG100-"}, {"ALT120", "HDG045", "SPD180"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records.front());
        for (const char* record : c.records)
            EXPECT_EQ(Handle(record), "");
        if (SkipNextPanelDisplay) {
            EXPECT_EQ(Poll(), ""); // the speed fallback's skipped MCP section
        }
        EXPECT_THAT(PollUntilQuiet(), ::testing::ContainerEq(c.replies));
        for (int window = 0; window < kMcpWindowCount; ++window) {
            EXPECT_FALSE(WindowResendMark[window]) << window;
            KnobSelected[window] = false;
        }
    }

    // The mark waits while an earlier item answers the poll, and while the window's read
    // fails.
    EXPECT_EQ(Handle("SPD250+"), "");
    EXPECT_EQ(Poll(), ""); // the fallback's skipped poll
    FsuipcFakeSetValue(0x0578, 4, Angle32(-2.5));
    FsuipcFakeRefuseRead(0x02B8);
    EXPECT_EQ(Poll(), "DSP1+02+");
    EXPECT_EQ(Poll(), "");
    EXPECT_TRUE(WindowResendMark[kSpeedWindow]);
    FsuipcFakeRefuseRead(0x02B8, false);
    EXPECT_EQ(Poll(), "SPD180");
}

// A failed read skips its step and keeps its cache; the heading needs both of its reads.
TEST_F(KeyCmdDisplayTest, FailedReadsSkipTheirStep) {
    FsuipcFakeSetValue(0x0578, 4, Angle32(-5.5));
    FsuipcFakeSetValue(0x057C, 4, Angle32(12.5));
    FsuipcFakeSetValue(0x0570, 8, AltitudeFor(10000.5));
    FsuipcFakeSetValue(0x0580, 4, Angle32(90.5));
    FsuipcFakeSetValue(0x02B8, 4, 250 * 128);
    for (std::uint32_t offset : {0x0578u, 0x057Cu, 0x0570u, 0x02A0u})
        FsuipcFakeRefuseRead(offset);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD250"));
    FsuipcFakeRefuseRead(0x02A0, false);
    FsuipcFakeRefuseRead(0x0580);
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());
    for (std::uint32_t offset : {0x0578u, 0x057Cu, 0x0570u, 0x0580u})
        FsuipcFakeRefuseRead(offset, false);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1+05+", "DSP0<12<", "ALT100", "HDG090"));
}

// The caches keep their values through a start-up: an unchanged state sends nothing.
TEST_F(KeyCmdDisplayTest, StartUpKeepsTheWindowCaches) {
    FsuipcFakeSetValue(0x0570, 8, AltitudeFor(12000.5));
    FsuipcFakeSetValue(0x0580, 4, WholeAngle32(45));
    FsuipcFakeSetValue(0x02B8, 4, 180 * 128);
    ASSERT_THAT(PollUntilQuiet(), ElementsAre("ALT120", "HDG045", "SPD180"));
    ResetOmbrelDisplayState();
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());
}

#endif // KSV2_OMBREL_KEYCMD_CASES

// ---- KSV2_MCP_PMDG_744_FSUIPC ----
#ifdef KSV2_OMBREL_PMDG_CASES

class PmdgDisplayTest : public OmbrelVariantTest {
  protected:
    void SetUp() override {
        OmbrelVariantTest::SetUp();
        RequireDisplay(BuildPmdgMcpDisplay);
    }
    static void SetFloatHeading(float degrees) { FsuipcFakeSetBytes(0x622A, &degrees, 4); }
};

// Layout A (0x62AF at most 399): the layout word is the speed, north comes as 360 and shows
// as 000, the altitude word is in feet. One item per poll, then the pitch and the bank.
TEST_F(PmdgDisplayTest, LayoutAFromTheLayoutWord) {
    FsuipcFakeSetValue(0x62AF, 2, 250);
    FsuipcFakeSetValue(0x62AD, 2, 360);
    FsuipcFakeSetValue(0x62B9, 2, 35099);
    FsuipcFakeSetValue(0x0578, 4, Angle32(-5.5));
    FsuipcFakeSetValue(0x057C, 4, Angle32(12.5));
    FsuipcFakeSetValue(0x621E, 2, 280); // layout B's speed: not read
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("SPD250", "HDG000", "ALT350", "DSP1+05+", "DSP0<12<"));
    EXPECT_EQ(McpCaches.heading, 360);

    // North cached as 360: a heading of 0 goes out again.
    FsuipcFakeSetValue(0x62AD, 2, 0);
    FsuipcFakeSetValue(0x62AF, 2, 399);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD399", "HDG000"));
}

// Layout B (0x62AF above 399): the speed, the float heading and the altitude in tens of
// feet at their own offsets.
TEST_F(PmdgDisplayTest, LayoutBAtItsOwnOffsets) {
    FsuipcFakeSetValue(0x62AF, 2, 400);
    FsuipcFakeSetValue(0x621E, 2, 280);
    SetFloatHeading(1090.7f);
    FsuipcFakeSetValue(0x622E, 2, 3509);
    FsuipcFakeSetValue(0x62AD, 2, 123);  // layout A's heading: not read
    FsuipcFakeSetValue(0x62B9, 2, 9000); // layout A's altitude: not read
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD280", "HDG090", "ALT350"));
}

// The float heading: truncated toward zero, then the remainder of 1000 with the value's
// sign; NaN and infinities give defined values. The cache compares its 16-bit pattern.
TEST_F(PmdgDisplayTest, FloatHeadings) {
    FsuipcFakeSetValue(0x62AF, 2, 0xFFFF);
    McpCaches.speed = 0; // layout B's speed and altitude read 0
    McpCaches.altitude = 0;
    const struct {
        float degrees;
        const char* reply;
    } cases[] = {
        {1090.7f, "HDG090"},
        {359.99f, "HDG359"},
        {2000.0f, "HDG000"},
        {-5.5f, "HDG-05"},
        {std::numeric_limits<float>::quiet_NaN(), "HDG000"},
        {std::numeric_limits<float>::infinity(), "HDG647"},   // 2147483647
        {-std::numeric_limits<float>::infinity(), "HDG-648"}, // -2147483648
        {1e30f, "HDG647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        McpCaches.heading = 0x7777;
        SetFloatHeading(c.degrees);
        EXPECT_EQ(Poll(), c.reply);
        EXPECT_EQ(Poll(), "");
    }
}

// The window caches are the shared ones: a start-up resets them and sends every window
// again, the knobs' "SEL-" with its slot played invalidates one; the suppression flags and
// the re-send marks have no say; no annunciator, lamp or autopilot mark is shown.
TEST_F(PmdgDisplayTest, SharedCachesWithoutSuppressionOrMarks) {
    FsuipcFakeSetValue(0x62AF, 2, 250);
    FsuipcFakeSetValue(0x62AD, 2, 90);
    FsuipcFakeSetValue(0x62B9, 2, 12000);
    FsuipcFakeSetValue(0x07BC, 4, 1);
    for (std::uint32_t offset : {0x07C4, 0x0800, 0x0804, 0x07DC, 0x07C8, 0x07D0})
        FsuipcFakeSetValue(offset, 4, 1);
    for (bool& suppressed : WindowSuppressed)
        suppressed = true;
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD250", "HDG090", "ALT120"));

    ResetOmbrelDisplayState();
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD250", "HDG090", "ALT120"));

    FillSlot(84);
    FillSlot(85);
    FillSlot(86);
    FillSlot(27); // heading "SEL+"
    FillSlot(28); // heading "+"
    for (const char* record : {"SPDSEL-", "ALTSEL-", "HDGSEL+", "HDG100+"})
        EXPECT_EQ(Handle(record), "");
    EXPECT_TRUE(WindowSuppressed[kHeadingWindow]);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD250", "ALT120"));
    EXPECT_EQ(Handle("HDGSEL-"), "");
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("HDG090"));
}

// A failed read skips its item; without the layout word no window is read, and the
// attitude fields still follow.
TEST_F(PmdgDisplayTest, FailedReadsSkipTheirItem) {
    FsuipcFakeSetValue(0x62AF, 2, 250);
    FsuipcFakeSetValue(0x62AD, 2, 90);
    FsuipcFakeSetValue(0x62B9, 2, 12000);
    FsuipcFakeSetValue(0x0578, 4, Angle32(3.5));
    FsuipcFakeRefuseRead(0x62AF);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1-03-"));
    FsuipcFakeRefuseRead(0x62AF, false);
    FsuipcFakeRefuseRead(0x62AD);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("SPD250", "ALT120"));
    FsuipcFakeRefuseRead(0x62AD, false);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("HDG090"));

    FsuipcFakeSetValue(0x62AF, 2, 400);
    FsuipcFakeSetValue(0x621E, 2, 300);
    FsuipcFakeSetValue(0x622E, 2, 1500);
    SetFloatHeading(45.0f);
    FsuipcFakeRefuseRead(0x621E);
    FsuipcFakeRefuseRead(0x622A);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("ALT150"));
}
#endif // KSV2_OMBREL_PMDG_CASES

} // namespace
