// KSV2_CDU_KeyCmd's frame linked into the test (its variant table, cdu_fixture.h): keys
// played without turning the display, every other group without effect, no poll answer.
#include "cdu_fixture.h"

#include "cdu_keys.h"

#include <gmock/gmock.h>

using ::testing::IsEmpty;

namespace {

using CduKeyCmdTest = CduFixture;

// A Radio-mode key at the attitude keys plays its slot and leaves DisplaySource alone, also
// through Proc_FP_CMD's path.
TEST_F(CduKeyCmdTest, KeysNeverTurnTheDisplay) {
    FillSlot(1 * 9 + 4);
    DisplaySource = kDisplayCom2;
    EXPECT_EQ(Handle("CDUR4C1"), "");
    EXPECT_EQ(DisplaySource, kDisplayCom2);
    EXPECT_EQ(FakeDesktopLog(kFakeInput).size(), 2u); // key down and up
    char text[] = "R5C0";
    HandleCduKeyMessage(text);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(DisplaySource, kDisplayCom2);
}

// The radio and autopilot groups are emptied without any simulator access, and the poll is
// never answered, not even after the simulator has gone.
TEST_F(CduKeyCmdTest, NoSimulatorAccess) {
    FakeDesktopCloseWindow(SimMainWindow);
    FakeDesktopClearLog();
    for (const char* text : {"COMx1895", "COMSEL1", "NAVSEL2", "ADFSEL2", "DMESEL1", "TRNAUX",
                             "APLMST", "APLSEL", "DSPALL", "DSPALL"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Handle(text), "");
    }
    EXPECT_EQ(DisplaySource, kDisplayNone);
    EXPECT_EQ(AdfNumber, 1);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(FakeDesktopLog(), IsEmpty());
    EXPECT_NE(SimMainWindow, nullptr); // set at start-up only
}

} // namespace
