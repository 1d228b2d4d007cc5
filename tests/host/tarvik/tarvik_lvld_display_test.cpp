// The Level-D module's page display: the autopilot-values page from the add-on's record
// with the edited value kept on show, the FMA page and the EFIS page with their page texts,
// markers and one change per poll.
#include "tarvik_lvld_fixture.h"

#include "member_pointer.h"
#include "sim_requests.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

using Replies = std::vector<std::string>;

class TarvikLvldDisplay : public TarvikLvldFixture {
  protected:
    void SetUp() override {
        TarvikLvldFixture::SetUp();
        // What the start values assume: nothing for the pages to send.
        LvldDataBlock data = {};
        data.mcpSpeed = 100;
        data.speedWindowOpen = 1;
        data.mcpVerticalSpeed = 1000;
        SetData(data);
        // The poll's other items (gear, flaps) answered once, on no page.
        PollUntilQuiet();
        LvldFakeClearCalls();
    }

    // Changes the add-on's record.
    static void Change(const std::function<void(LvldDataBlock&)>& change) {
        LvldDataBlock data = Data();
        change(data);
        SetData(data);
    }

    // Switches to page with its page text already sent.
    static void OpenPage(TarvikPageMode page) {
        PageMode = page;
        LvldFma.text.pending = false;
        LvldEfis.text.pending = false;
    }
};

// Every poll reads the add-on's record once before anything else, on any page.
TEST_F(TarvikLvldDisplay, EveryPollReadsTheRecord) {
    for (TarvikPageMode page : {kPageNone, kPageApValues, kPageApModes, kPageUserKeys}) {
        PageMode = page;
        LvldFakeClearCalls();
        Poll();
        EXPECT_THAT(LvldFakeCalls(), ElementsAre("read")) << page;
    }
}

// The values page after a start-up: the add-on's heading and altitude stay unsent until
// an invalidation asks for them; a lamp change brings the edited value back on show.
TEST_F(TarvikLvldDisplay, ValuesPageSendsHeadingAndAltitudeOnlyWhenInvalidated) {
    OpenPage(kPageApValues);
    Change([](LvldDataBlock& d) {
        d.mcpHeading = 123.9;
        d.mcpAltitude = 25000.0;
    });
    EXPECT_THAT(PollUntilQuiet(), IsEmpty());

    // Altitude edited last; the heading lamp comes on.
    EditedApValue = kEditedAltitude;
    Change([](LvldDataBlock& d) { d.rollMode = 1; });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("APMHDGON", "ALT250"));
    EXPECT_EQ(EditedApValue, kEditedAltitude);

    // Heading edited last; altitude hold comes on, which also puts the V/S lamp off: the
    // heading follows each lamp.
    EditedApValue = kEditedHeading;
    Change([](LvldDataBlock& d) { d.pitchMode = 1; });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("APMALTON", "HDG123", "APMVSSOF", "HDG123"));
    EXPECT_EQ(LvldApValues.heading, 123);

    // A lamp of the edited value itself invalidates nothing.
    Change([](LvldDataBlock& d) { d.rollMode = 4; });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("APMHDGOF"));
}

// The values page's speed, speed window, speed lamp and vertical speed, each change once,
// and the values the record can hold beyond the panel's.
TEST_F(TarvikLvldDisplay, ValuesPageScenarios) {
    const struct {
        const char* name;
        std::uint16_t edited;
        std::function<void(LvldDataBlock&)> change;
        Replies replies;
    } cases[] = {
        {"speed", kEditedSpeed, [](LvldDataBlock& d) { d.mcpSpeed = 250; }, {"SPD250"}},
        {"speed, window blank",
         kEditedSpeed,
         [](LvldDataBlock& d) {
             d.mcpSpeed = 250;
             d.speedWindowOpen = 0;
         },
         {"SPD---", "SPD---"}},
        {"window only, the heading edited",
         kEditedHeading,
         [](LvldDataBlock& d) {
             d.speedWindowOpen = 0;
             d.mcpHeading = 45.0;
         },
         {"SPD---", "HDG045"}},
        {"speed lamp",
         kEditedSpeed,
         [](LvldDataBlock& d) { d.autothrottleMode = 4; },
         {"APMSPDON"}},
        {"autothrottle not in speed",
         kEditedSpeed,
         [](LvldDataBlock& d) { d.autothrottleMode = 3; },
         {"APMSPDOF"}},
        {"vertical speed, V/S mode",
         kEditedVerticalSpeed,
         [](LvldDataBlock& d) {
             d.mcpVerticalSpeed = -1250;
             d.pitchMode = 2;
         },
         {"APMALTOF", "VVS-125", "APMVSSON"}},
        {"vertical speed, other mode",
         kEditedVerticalSpeed,
         [](LvldDataBlock& d) { d.mcpVerticalSpeed = 1500; },
         {"VVS---0"}},
        // Only the low 16 bits count: 66536 is 1000 again.
        {"vertical speed beyond 16 bits",
         kEditedVerticalSpeed,
         [](LvldDataBlock& d) { d.mcpVerticalSpeed = 66536; },
         {}},
        {"heading lamp brings the edited speed back",
         kEditedSpeed,
         [](LvldDataBlock& d) { d.rollMode = 1; },
         {"APMHDGON", "SPD100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        OpenPage(kPageApValues);
        EditedApValue = c.edited;
        Change(c.change);
        EXPECT_THAT(PollUntilQuiet(), ElementsAreArray(c.replies));
    }
}

// Invalidated heading and altitude show what the record holds, also beyond the ranges:
// an altitude above 32767 feet, a NaN heading.
TEST_F(TarvikLvldDisplay, InvalidatedValuesShowTheRecord) {
    OpenPage(kPageApValues);
    Change([](LvldDataBlock& d) {
        d.mcpAltitude = 41000.0;
        d.mcpHeading = std::numeric_limits<double>::quiet_NaN();
    });
    LvldApValues.heading = kLvldInvalidated;
    LvldApValues.altitude = kLvldInvalidated;
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("HDG000", "ALT410"));
    EXPECT_EQ(EditedApValue, kEditedAltitude);
}

// The FMA page: its text once per load, then one mode per poll in a fixed order; a mode
// without text is stored and the page goes on in the same poll.
TEST_F(TarvikLvldDisplay, FmaPage) {
    PageMode = kPageApModesNoPanel;
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("DSPS0000", "DSP*THR ", "DSP*ALT ", "DSP*HDG ", "DSP*    ", "DSP*    ",
                            "DSP*    ", "DSP*    ", "DSP*    "));

    Change([](LvldDataBlock& d) {
        d.pitchMode = 2;
        d.rollMode = 4;
    });
    EXPECT_EQ(Poll(), "DSP5V/S ");
    EXPECT_EQ(Poll(), "DSP6LOC ");

    Change([](LvldDataBlock& d) {
        d.autothrottleMode = 2; // no text
        d.pitchMode = 99;       // no text
        d.apEngageState = 3;
        d.flightDirectorOn = 1;
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP7 CMD", "DSP3 FD "));
    EXPECT_EQ(LvldFma.autothrottleMode, 2);
    EXPECT_EQ(LvldFma.pitchMode, 99);

    Change([](LvldDataBlock& d) {
        d.autothrottleMode = 0;
        d.pitchMode = 3;
        d.apEngageState = 2; // no text
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP4  FL", "DSP5CH  "));

    // A start-up resets the pitch, roll and engagement caches, not the autothrottle's, and
    // does not send the page text again (the gear and flaps are the shared poll's).
    ResetDisplayCaches();
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP5CH  ", "DSP6LOC ", "GEAOFF", "FLP0"));
}

// The FMA page's throttle: only while the autothrottle is off or armed and no level change
// is flown, each value once.
TEST_F(TarvikLvldDisplay, FmaThrottle) {
    OpenPage(kPageApModesNoPanel);
    const struct {
        std::int32_t autothrottle;
        std::int32_t pitch;
        std::int16_t throttle;
        const char* reply;
    } cases[] = {
        {0, 0, 8192, "DSP450% "}, {1, 0, 16220, "DSP498% "}, {1, 0, 16221, "DSP4MAX "},
        {0, 0, -1, "DSP4REV "},   {0, 0, 0, "DSP400% "},     {0, 0, 0, ""},
        {4, 4, 8192, "DSP4SPD "}, {3, 3, 100, "DSP4 N1 "},   {1, 3, 200, "DSP0A/T "},
        {1, 0, 300, "DSP401% "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.autothrottle << " " << c.pitch << " " << c.throttle);
        Change([&](LvldDataBlock& d) {
            d.autothrottleMode = c.autothrottle;
            d.pitchMode = c.pitch;
        });
        LvldFma.pitchMode = c.pitch; // only the throttle and autothrottle are looked at
        FsuipcFakeSetValue(0x088C, 2, static_cast<std::uint16_t>(c.throttle));
        EXPECT_EQ(Poll(), c.reply);
    }
    // A failed read skips the throttle.
    Change([](LvldDataBlock& d) { d.pitchMode = 0; });
    LvldFma.pitchMode = 0;
    FsuipcFakeSetValue(0x088C, 2, 1000);
    FsuipcFakeFailTries(-1);
    EXPECT_EQ(Poll(), "");
    FsuipcFakeFailTries(0);
    EXPECT_EQ(Poll(), "DSP406% ");
}

// The text of every mode value on the FMA and EFIS pages, blanks included; a value
// without a text is stored and answers nothing.
TEST_F(TarvikLvldDisplay, TextOfEveryModeValue) {
    using Texts = std::vector<std::pair<std::int32_t, const char*>>;
    const struct {
        const char* name;
        TarvikPageMode page;
        MemberPointer<LvldDataBlock, std::int32_t> field;
        std::int32_t* cache;
        Texts texts;
    } fields[] = {
        {"autothrottle",
         kPageApModesNoPanel,
         &LvldDataBlock::autothrottleMode,
         &LvldFma.autothrottleMode,
         {{0, "DSP0THR "},
          {1, "DSP0A/T "},
          {2, ""},
          {3, "DSP4 N1 "},
          {4, "DSP4SPD "},
          {5, "DSP4  FL"},
          {6, "DSP4  VN"},
          {7, "DSP4IDLE"},
          {8, "DSP4TOGA"},
          {9, "DSP4FAIL"},
          {10, ""}}},
        {"pitch",
         kPageApModesNoPanel,
         &LvldDataBlock::pitchMode,
         &LvldFma.pitchMode,
         {{0, "DSP5    "},
          {1, "DSP5HLD "},
          {2, "DSP5V/S "},
          {3, "DSP5CH  "},
          {4, "DSP5AV  "},
          {5, "DSP5 GS "},
          {6, "DSP5 TO "},
          {7, "DSP5 GA "},
          {8, "DSP5FLRE"},
          {9, ""}}},
        {"roll",
         kPageApModesNoPanel,
         &LvldDataBlock::rollMode,
         &LvldFma.rollMode,
         {{0, "DSP6    "},
          {1, "DSP6HLD "},
          {2, "DSP6SEL "},
          {3, "DSP6LNAV"},
          {4, "DSP6LOC "},
          {5, "DSP6 BC "},
          {6, "DSP6 TO "},
          {7, "DSP6 GA "},
          {8, "DSP6ROLL"},
          {9, ""}}},
        {"engagement",
         kPageApModesNoPanel,
         &LvldDataBlock::apEngageState,
         &LvldFma.apEngageState,
         {{0, "DSP7    "}, {1, "DSP7 DIS"}, {2, ""}, {3, "DSP7 CMD"}, {4, ""}}},
        {"flight director",
         kPageApModesNoPanel,
         &LvldDataBlock::flightDirectorOn,
         &LvldFma.flightDirector,
         {{0, "DSP3    "}, {1, "DSP3 FD "}, {2, ""}}},
        {"range",
         kPageUserView,
         &LvldDataBlock::ndRange,
         &LvldEfis.range,
         {{0, "DSP1 10 "},
          {1, "DSP1 20 "},
          {2, "DSP1 40 "},
          {3, "DSP1 80 "},
          {4, "DSP1160 "},
          {5, "DSP1320 "},
          {6, "DSP1    "},
          {-1, "DSP1    "}}},
        {"display mode",
         kPageUserView,
         &LvldDataBlock::ndMode,
         &LvldEfis.mode,
         {{0, "DSP3    "},
          {1, "DSP3 ILS"},
          {2, "DSP3 VOR"},
          {3, "DSP3xVOR"},
          {4, "DSP3xILS"},
          {5, "DSP3 MAP"},
          {6, "DSP3PLAN"},
          {7, "DSP3    "}}},
    };
    constexpr std::int32_t kUnlikeAnyValue = 1000;
    for (const auto& f : fields) {
        for (const auto& text : f.texts) {
            SCOPED_TRACE(::testing::Message() << f.name << " " << text.first);
            SetUp();
            OpenPage(f.page);
            // Every other cache holds what the record holds (zeros).
            LvldEfis.range = 0;
            LvldEfis.mode = 0;
            *f.cache = kUnlikeAnyValue;
            Change([&](LvldDataBlock& d) { d.*f.field = text.first; });
            EXPECT_EQ(Poll(), text.second);
            EXPECT_EQ(*f.cache, text.first);
        }
    }
}

// The EFIS page: its text once per load; a range or mode change followed by its marker.
TEST_F(TarvikLvldDisplay, EfisRangeAndMode) {
    PageMode = kPageUserView;
    Change([](LvldDataBlock& d) {
        d.ndRange = 1;
        d.ndMode = 5;
    });
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("DSPS0000", "DSP*RNG:", "DSP*    ", "DSP*HSI:", "DSP*    ", "DSP*    ",
                            "DSP*    ", "DSP*    ", "DSP*    ", "DSP1 20 ", "DSPS0300", "DSP3 MAP",
                            "DSPS1100"));

    Change([](LvldDataBlock& d) { d.ndRange = 2; });
    EXPECT_EQ(Poll(), "DSP1 40 ");
    EXPECT_EQ(Poll(), "DSPS0300");
    EXPECT_EQ(Poll(), "");

    Change([](LvldDataBlock& d) {
        d.ndRange = 9;
        d.ndMode = 0;
    });
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1    ", "DSPS0300", "DSP3    ", "DSPS1100"));
}

// Map options one per poll in the order 8, 4, 2, 1; while the knob steps the mode each is
// followed by the mode marker. Bits the page does not show never make it answer.
TEST_F(TarvikLvldDisplay, EfisMapOptions) {
    const struct {
        bool rangeKnob;
        std::uint32_t from;
        std::uint32_t to;
        Replies replies;
    } cases[] = {
        {false, 0, 9, {"DSP4NAID", "DSPS1100", "DSP7 WPT", "DSPS1100"}},
        {true, 0, 9, {"DSP4NAID", "DSP7 WPT"}},
        {true, 15, 6, {"DSP4    ", "DSP7    "}},
        {true, 0, 0x7FFFFFF4u, {"DSP5 APT"}},
        {false, 0, 0x100, {}},
        {false, 0x30, 0x10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.from << " -> " << c.to);
        SetUp();
        Change([](LvldDataBlock& d) { d.ndMode = 3; });
        PageMode = kPageUserView;
        LvldEfis.text.pending = false;
        LvldEfis.range = 0;
        LvldEfis.mode = 3;
        EfisRangeKnob = c.rangeKnob;
        LvldEfis.mapOptions = c.from;
        Change([&](LvldDataBlock& d) { d.efisMapOptions = c.to; });
        EXPECT_THAT(PollUntilQuiet(), ElementsAreArray(c.replies));
    }
}

} // namespace
