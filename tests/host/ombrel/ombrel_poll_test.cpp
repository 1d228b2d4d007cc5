// The Ombrel display poll with the default MCP display: the order of the items, the
// conversions and texts, the autopilot's hand-over of the text fields, the suppressed
// windows, failed reads, the skip after the module's own writes, the radio step and the
// simulator's end.
#include "ombrel_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

class OmbrelPollTest : public OmbrelFixture {
  protected:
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
    // The simulator's attitude word for degrees (2^32 to the circle).
    static std::uint64_t Attitude(double degrees) {
        return static_cast<std::uint64_t>(
                   static_cast<std::int64_t>(degrees / 360.0 * 4294967296.0)) &
               0xFFFFFFFFu;
    }
};

// Every MCP item changed at once: one per poll in the fixed order, then quiet.
TEST_F(OmbrelPollTest, ItemsAreSentOnePerPollInOrder) {
    FsuipcFakeSetValue(0x07E2, 2, 250);
    FsuipcFakeSetValue(0x07CC, 2, 0x4000); // 90 degrees
    FsuipcFakeSetValue(0x07D4, 4, static_cast<std::uint64_t>(10000 / 3.28084 * 65536));
    for (std::uint32_t offset : {0x07C4, 0x0800, 0x0804, 0x07DC, 0x07C8, 0x07D0})
        FsuipcFakeSetValue(offset, 4, 1);
    FsuipcFakeSetValue(0x0578, 4, Attitude(-5.5));
    FsuipcFakeSetValue(0x057C, 4, Attitude(12.5));
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("SPD250", "HDG090", "ALT10000", "DSP1LOC ", "DSP1APPR", "DSP1BCRS",
                            "SPDON", "HDGON", "ALTON", "DSP1+05+", "DSP0<12<"));

    for (std::uint32_t offset : {0x07C4, 0x0800, 0x0804, 0x07DC, 0x07C8, 0x07D0})
        FsuipcFakeSetValue(offset, 4, 0);
    EXPECT_THAT(PollUntilQuiet(),
                ElementsAre("DSP1----", "DSP1----", "DSP1----", "SPDOF", "HDGOF", "ALTOF"));
}

// The windows' conversions; the heading truncates for simulator version 7 and rounds for
// the others. A reply never runs past its eight characters.
TEST_F(OmbrelPollTest, WindowConversions) {
    const struct {
        std::uint32_t offset, size;
        std::uint64_t value;
        std::uint16_t simVersion;
        const char* reply;
    } cases[] = {
        {0x07CC, 2, 182, 8, "HDG001"},   // 0.9998 degrees rounds up
        {0x07CC, 2, 182, 7, "HDG000"},   // and truncates
        {0x07CC, 2, 65535, 8, "HDG360"}, // the full circle
        {0x07CC, 2, 65535, 7, "HDG360"},
        {0x07D4, 4, 65536 * 1000, 8, "ALT03281"}, // 3280.84 feet
        {0x07D4, 4, 6553, 8, "ALT00000"},         // 0.33 feet
        {0x07D4, 4, 0xFFFFFFFF, 8, "ALT21501"},   // 215012 feet, cut to the reply's length
        {0x07E2, 2, 0xFFFE, 8, "SPD65534"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        ResetOmbrelDisplayState();
        SimVersion = c.simVersion;
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        FsuipcFakeSetValue(c.offset, c.size, c.value);
        const std::vector<std::string> replies = PollUntilQuiet();
        EXPECT_NE(std::find(replies.begin(), replies.end(), c.reply), replies.end())
            << ::testing::PrintToString(replies);
    }
}

// The attitude texts: the pitch in field 1, the bank in field 0, by sign.
TEST_F(OmbrelPollTest, AttitudeTexts) {
    const struct {
        double degrees;
        const char* pitch;
        const char* bank;
    } cases[] = {{-5.5, "DSP1+05+", "DSP0>05>"}, {7.9, "DSP1-07-", "DSP0<07<"},
                 {0.4, "DSP1*00*", "DSP0<00>"},  {-0.9, "DSP1*00*", "DSP0<00>"},
                 {-45, "DSP1+45+", "DSP0>45>"},  {-180, "DSP1+180", "DSP0>180"}};
    PollUntilQuiet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        McpCaches.pitch = kAttitudeAtLoad;
        McpCaches.bank = kAttitudeAtLoad;
        FsuipcFakeSetValue(0x0578, 4, Attitude(c.degrees));
        FsuipcFakeSetValue(0x057C, 4, Attitude(c.degrees));
        EXPECT_THAT(PollUntilQuiet(), ElementsAre(c.pitch, c.bank));
    }
}

// The autopilot takes field 0 for "[AP]" and clears field 1 once, after which the attitude
// waits; switched off, "[--]", the clear, then the pitch and the bank again.
TEST_F(OmbrelPollTest, AutopilotHandsTheTextFieldsOver) {
    FsuipcFakeSetValue(0x0578, 4, Attitude(3.5));
    FsuipcFakeSetValue(0x057C, 4, Attitude(-10.5));
    PollUntilQuiet();

    FsuipcFakeSetValue(0x07BC, 4, 1);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP0[AP]", "DSP1----"));
    FsuipcFakeSetValue(0x0578, 4, Attitude(4.5));
    FsuipcFakeSetValue(0x057C, 4, Attitude(-11.5));
    EXPECT_EQ(Poll(), "");
    FsuipcFakeSetValue(0x0800, 4, 1);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP1APPR"));

    FsuipcFakeSetValue(0x07BC, 4, 0);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("DSP0[--]", "DSP1----", "DSP1-04-", "DSP0>11>"));
}

// A suppressed window is not sent; once the suppression ends with the cache unsent, the
// value goes out at the next poll.
TEST_F(OmbrelPollTest, SuppressedWindowsWait) {
    PollUntilQuiet();
    const struct {
        McpWindow window;
        std::uint32_t offset, size;
        std::uint64_t value;
        const char* reply;
    } cases[] = {{kSpeedWindow, 0x07E2, 2, 180, "SPD180"},
                 {kHeadingWindow, 0x07CC, 2, 0x8000, "HDG180"},
                 {kAltitudeWindow, 0x07D4, 4, 65536 * 100, "ALT00328"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        WindowSuppressed[c.window] = true;
        FsuipcFakeSetValue(c.offset, c.size, c.value);
        EXPECT_EQ(Poll(), "");
        WindowSuppressed[c.window] = false;
        EXPECT_EQ(Poll(), c.reply);
    }
    // Ended by its knob's select message, which makes the cache unsent.
    WindowSuppressed[kSpeedWindow] = true;
    McpCaches.speed = kSpeedUnsent;
    EXPECT_EQ(Poll(), "");
    WindowSuppressed[kSpeedWindow] = false;
    EXPECT_EQ(Poll(), "SPD180");
}

// A read the simulator refuses counts as unchanged: the next item is looked at, and the
// refused one is sent once it reads again.
TEST_F(OmbrelPollTest, RefusedReadsCountAsUnchanged) {
    FsuipcFakeSetValue(0x07E2, 2, 250);
    FsuipcFakeSetValue(0x07CC, 2, 0x4000);
    FsuipcFakeRefuseRead(0x07E2);
    EXPECT_EQ(Poll(), "HDG090");
    FsuipcFakeRefuseRead(0x07E2, false);
    EXPECT_EQ(Poll(), "SPD250");

    // The autopilot read refused keeps the fields as they are: held while "[AP]" is shown.
    PollUntilQuiet();
    FsuipcFakeSetValue(0x07BC, 4, 1);
    PollUntilQuiet();
    FsuipcFakeRefuseRead(0x07BC);
    FsuipcFakeSetValue(0x057C, 4, Attitude(20));
    EXPECT_EQ(Poll(), "");
    EXPECT_TRUE(McpCaches.autopilotMark);
}

// After the module's own write the next poll skips the MCP section once, and a radio value
// can go out first.
TEST_F(OmbrelPollTest, SkipAfterOwnWriteGoesToTheRadio) {
    PollUntilQuiet();
    DisplaySource = kDisplayCom1;
    FsuipcFakeSetValue(0x034E, 2, 0x2345);
    FsuipcFakeSetValue(0x07E2, 2, 250);
    SkipNextPanelDisplay = true;
    EXPECT_EQ(Poll(), "COMx2345");
    EXPECT_FALSE(SkipNextPanelDisplay);
    EXPECT_EQ(Poll(), "SPD250");
}

// The radio step after the MCP section: the start values are not sent until they change.
TEST_F(OmbrelPollTest, RadioStepFollowsDisplaySource) {
    PollUntilQuiet();
    const struct {
        std::int32_t source;
        std::uint32_t offset;
        std::uint64_t startValue, newValue;
        const char* reply;
    } cases[] = {{kDisplayCom1, 0x034E, 0x1800, 0x2345, "COMx2345"},
                 {kDisplayNav2, 0x3120, 0x0800, 0x1095, "NAVS1095"},
                 {kDisplayTransponder, 0x0354, 0x1200, 0x7000, "TRN7000"}};
    // The radios' other words at their start values too.
    for (std::uint32_t offset : {0x311A, 0x0352})
        FsuipcFakeSetValue(offset, 2, offset == 0x311A ? 0x1800 : 0x0800);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        DisplaySource = c.source;
        FsuipcFakeSetValue(c.offset, 2, c.startValue);
        EXPECT_THAT(PollUntilQuiet(), ElementsAre());
        FsuipcFakeSetValue(c.offset, 2, c.newValue);
        EXPECT_THAT(PollUntilQuiet(), ElementsAre(c.reply));
    }
    // ADF2: both words' digits in one message; the extension alone changes one message.
    DisplaySource = kDisplayAdf2;
    FsuipcFakeSetValue(0x02D4, 2, 0x0345);
    FsuipcFakeSetValue(0x02D6, 2, 0x0105);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("ADF13455"));
    FsuipcFakeSetValue(0x02D6, 2, 0x0100);
    EXPECT_THAT(PollUntilQuiet(), ElementsAre("ADF13450"));
}

// Nothing changed and the simulator's main window gone: "CMDEXIT"; a change still comes
// first.
TEST_F(OmbrelPollTest, SimulatorGoneEndsWithCmdExit) {
    PollUntilQuiet();
    FakeDesktopCloseWindow(SimMainWindow);
    FsuipcFakeSetValue(0x07E2, 2, 250);
    EXPECT_EQ(Poll(), "SPD250");
    EXPECT_EQ(Poll(), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
}

} // namespace
