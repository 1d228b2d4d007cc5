// The Ombrel radio handlers: what differs from the shared ones. A frequency or squawk the
// module writes skips the next poll's MCP section; the course goes out without a pause;
// the transponder's "AUX" toggles the mode and "X" sets the code.
#include "ombrel_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

using ::testing::IsEmpty;

namespace {

using OmbrelRadioTest = OmbrelFixture;

// Which messages set SkipNextPanelDisplay: the frequency and squawk writes, nothing else.
TEST_F(OmbrelRadioTest, OwnWritesSkipTheNextMcpDisplay) {
    const struct {
        const char* text;
        bool skips;
    } cases[] = {
        {"COMx2250", true},  {"COMX2250", true}, {"COMs2250", true},  {"COMS2250", true},
        {"NAVx1090", true},  {"NAVX1090", true}, {"NAVs1090", true},  {"NAVS1090", true},
        {"ADF03450", true},  {"ADF13455", true}, {"TRNX7000", true},  {"COMSEL1", false},
        {"NAVSEL2", false},  {"ADFSEL1", false}, {"ADF23450", false}, {"DMESEL1", false},
        {"TRNSEL", false},   {"TRNAUX", false},  {"TRNS1234", false}, {"CRS123", false},
        {"COMy2250", false}, {"NAV", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SkipNextPanelDisplay = false;
        Handle(c.text);
        EXPECT_EQ(SkipNextPanelDisplay, c.skips);
    }
}

// After "COMx" the next poll skips the MCP section although a window changed; the change
// follows one poll later.
TEST_F(OmbrelRadioTest, McpChangeWaitsOnePollAfterAFrequency) {
    while (!Poll().empty()) {
    }
    DisplaySource = kDisplayCom1;
    FsuipcFakeSetValue(0x07E2, 2, 250);
    Handle("COMx2250");
    EXPECT_EQ(FsuipcFakeGetValue(0x034E, 2), 0x2250u);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(Poll(), "SPD250");
}

// The course goes to NAV1's or NAV2's course while a DME is followed, with no pause; any
// other source ignores it.
TEST_F(OmbrelRadioTest, CourseWithoutPause) {
    const struct {
        std::int32_t source;
        std::uint32_t offset; // 0: nothing written
    } cases[] = {{kDisplayNav1, 0}, {kDisplayDme1, 0x0C4E}, {kDisplayDme2, 0x0C5E}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        DisplaySource = c.source;
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
        Handle("CRS123");
        const auto log = FsuipcFakeLog();
        if (c.offset == 0) {
            EXPECT_THAT(log, IsEmpty());
        } else {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_TRUE(log[0].write);
            EXPECT_EQ(log[0].offset, c.offset);
            EXPECT_EQ(log[0].Value(), 123u);
        }
        EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
    }
}

// "X" with four digits sets the squawk; the poll does not send it back.
TEST_F(OmbrelRadioTest, SquawkIsSetAndNotSentBack) {
    Handle("TRNSEL");
    Handle("TRNX7000");
    EXPECT_EQ(FsuipcFakeGetValue(0x0354, 2), 0x7000u);
    EXPECT_EQ(RadioCaches.squawk, 0x7000);
    for (int poll = 0; poll < 12; ++poll)
        EXPECT_NE(Poll(), "TRN7000");
}

// "AUX" toggles the mode between 0 and 1 while the transponder is enabled; "S" does nothing.
TEST_F(OmbrelRadioTest, AuxTogglesTheMode) {
    const struct {
        std::uint64_t enabled, mode, after;
    } cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 2, 2}, {5, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.enabled << " " << c.mode);
        FsuipcFakeSetValue(0x7B81, 1, c.enabled);
        FsuipcFakeSetValue(0x7B91, 1, c.mode);
        Handle("TRNAUX");
        EXPECT_EQ(FsuipcFakeGetValue(0x7B91, 1), c.after);
    }
    FsuipcFakeClearLog();
    Handle("TRNS1234");
    Handle("TRNX");
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_FALSE(access.write && access.offset != 0x0354) << access.offset;
}

} // namespace
