// The Tarvik user page: on the page with its key map the buttons and the knob play their
// slots (the knob falling back to simulator controls, the command button to the page
// without key map); on the page without key map they steer the simulator's view.
#include "tarvik_fixture.h"

#include "sim_requests.h"
#include "view_control.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The virtual keys played, one per key press.
std::vector<int> PlayedKeys() {
    std::vector<int> keys;
    for (const FakeDesktopEvent& event : FakeDesktopEvents(kFakeInput)) {
        if (event.input.kind == DesktopInputKind::Key && (event.input.flags & kDesktopKeyUp) == 0)
            keys.push_back(event.input.virtualKey);
    }
    return keys;
}

class TarvikUser : public TarvikFixture {
  protected:
    void SetUp() override {
        TarvikFixture::SetUp();
        // The view state is the module's and outlives a test: back to its load values.
        ViewMode = kViewModeHeading;
        ViewHeading = ViewPitch = ViewBank = 0.0f;
        ViewStep = 0;
        for (std::int32_t& distance : EyeDistance)
            distance = 0;
        EyePosA = EyePosB = EyePosC = {};
    }

    static void ClearLogs() {
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    // Fills every user-page slot, each with its own number as the virtual key.
    static void FillUserSlots() {
        for (int slot = 50; slot <= 64; ++slot)
            FillSlot(slot, static_cast<std::uint16_t>(slot));
    }
};

// ---- the page with its key map ----

TEST_F(TarvikUser, CommandWithoutMacroTurnsToTheViewPage) {
    PageMode = kPageUserKeys;
    EXPECT_EQ(Handle("USRCMD"), "FUNUSR0");
    EXPECT_EQ(PageMode, kPageUserView);
    // The knob now turns the view, not the key map's control.
    ClearLogs();
    EXPECT_EQ(Handle("USRROT+"), "");
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66504, -91}));

    // With a macro the command button plays it and the page stays.
    PageMode = kPageUserKeys;
    FillUserSlots();
    ClearLogs();
    EXPECT_EQ(Handle("USRCMD"), "");
    EXPECT_EQ(PageMode, kPageUserKeys);
    EXPECT_THAT(PlayedKeys(), ElementsAre(64));
}

TEST_F(TarvikUser, KnobPlaysItsSlotOrSendsItsControl) {
    PageMode = kPageUserKeys;
    const struct {
        const char* record;
        SimControls sent;
        int slot; // played when filled; 0: none
    } cases[] = {
        {"USRROT+", {{65615, 0}}, 63},
        {"USRROT++", {{65615, 0}}, 63},
        {"USRROT+-", {{65615, 0}}, 63},
        {"USRROT-", {{65607, 0}}, 62},
        {"USRROT--", {{65607, 0}}, 62},
        {"USRROT", {}, 0},
        {"USRROTX", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        TarvikKeyMap = KeyMapImage(KeyMapUnit::Tarvik);
        ClearLogs();
        EXPECT_EQ(Handle(c.record), "");
        EXPECT_EQ(SentSimControls(), c.sent);
        // The module's control sender, with its 1 ms pause.
        EXPECT_EQ(FakeDesktopLog(kFakePause).size(), c.sent.size());
        EXPECT_THAT(PlayedKeys(), IsEmpty());

        FillUserSlots();
        ClearLogs();
        Handle(c.record);
        EXPECT_THAT(SentSimControls(), IsEmpty());
        EXPECT_EQ(PlayedKeys(), c.slot != 0 ? std::vector<int>{c.slot} : std::vector<int>{});
    }
    EXPECT_EQ(PageMode, kPageUserKeys);
}

TEST_F(TarvikUser, ButtonsPlayTheirSlots) {
    PageMode = kPageUserKeys;
    FillUserSlots();
    const struct {
        const char* record;
        int slot; // 0: nothing played
    } cases[] = {
        {"USRBTN1+", 51}, {"USRBTN1-", 50}, {"USRBTN2+", 53}, {"USRBTN2-", 52}, {"USRBTN3+", 55},
        {"USRBTN3-", 54}, {"USRBTN4+", 57}, {"USRBTN4-", 56}, {"USRBTN5+", 59}, {"USRBTN5-", 58},
        {"USRBTNX+", 61}, {"USRBTNX-", 60}, {"USRBTN1", 0},   {"USRBTN1*", 0},  {"USRBTN6+", 0},
        {"USRBTNx+", 0},  {"USRBTN", 0},    {"USRXYZ", 0},    {"USR", 0},
    };
    for (const auto& c : cases) {
        ClearLogs();
        EXPECT_EQ(Handle(c.record), "") << c.record;
        EXPECT_EQ(PlayedKeys(), c.slot != 0 ? std::vector<int>{c.slot} : std::vector<int>{})
            << c.record;
        EXPECT_THAT(SentSimControls(), IsEmpty()) << c.record;
    }
    // An empty button slot has no fallback.
    TarvikKeyMap = KeyMapImage(KeyMapUnit::Tarvik);
    ClearLogs();
    Handle("USRBTN3+");
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(PlayedKeys(), IsEmpty());
    EXPECT_EQ(PageMode, kPageUserKeys);
}

// ---- the page without key map: the view control ----

TEST_F(TarvikUser, CommandResetsTheView) {
    PageMode = kPageUserView;
    ViewMode = kViewModeBank;
    ViewHeading = 40;
    ViewBank = 12;
    ViewStep = 10;
    EXPECT_EQ(Handle("USRCMD"), "");
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66530, 0}, SimControl{66504, 0}));
    EXPECT_EQ(ViewMode, kViewModeHeading);
    EXPECT_EQ(ViewHeading, 0.0f);
    EXPECT_EQ(ViewBank, 0.0f);
    EXPECT_EQ(ViewStep, 0);
    // Sent at once, without the control sender's pause.
    EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
}

TEST_F(TarvikUser, KnobTurnsTheSelectedAngle) {
    PageMode = kPageUserView;
    ViewHeading = 175;
    EXPECT_EQ(Handle("USRROT++"), "");
    EXPECT_EQ(ViewHeading, -175.0f);
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66504, 15928}));

    Handle("USRBTN2-");
    ViewPitch = 85;
    ClearLogs();
    Handle("USRROT--");
    EXPECT_EQ(ViewPitch, 90.0f);
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66503, 8191}));

    Handle("USRBTN3+");
    ClearLogs();
    Handle("USRROT-+"); // the second character counts only when it repeats the first
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66505, -91}));
}

TEST_F(TarvikUser, ButtonsSelectModesWithoutSending) {
    PageMode = kPageUserView;
    const struct {
        const char* record;
        std::int32_t mode;
    } cases[] = {
        {"USRBTN1+", 1}, {"USRBTN1-", 1}, {"USRBTN2", 2},  {"USRBTN3*", 3}, {"USRBTN4+", 4},
        {"USRBTN5-", 5}, {"USRBTNX+", 6}, {"USRBTN6+", 6}, {"USRBTN", 6},   {"USRBTNx", 6},
    };
    ViewMode = 3;
    for (const auto& c : cases) {
        EXPECT_EQ(Handle(c.record), "") << c.record;
        EXPECT_EQ(ViewMode, c.mode) << c.record;
    }
    EXPECT_THAT(SentSimControls(), IsEmpty());
}

TEST_F(TarvikUser, EyePointFollowsTheHeadingAfterARebase) {
    PageMode = kPageUserView;
    Handle("USRBTN4+");
    ClearLogs();
    Handle("USRROT++");
    EXPECT_EQ(SentSimControls(), SimControls(10, SimControl{66526, 0}));
    EXPECT_EQ(EyePosA.current, 10);

    // Heading to 90, then back to the eye point: re-based, nothing sent.
    Handle("USRBTN1+");
    for (int i = 0; i < 9; ++i)
        Handle("USRROT++");
    ClearLogs();
    Handle("USRBTN4-");
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_EQ(EyePosA.current, 0);
    EXPECT_EQ(EyePosC.current, 10);
    // The next turn moves along the new heading by the difference only.
    Handle("USRROT+");
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66529, 0}));
}

// Anything else, a knob message without a direction included, repeats the move with the
// stored step.
TEST_F(TarvikUser, OtherMessagesRepeatTheLastMove) {
    PageMode = kPageUserView;
    Handle("USRROT+");
    ClearLogs();
    for (const char* record : {"USRXYZ", "USRROT", "USRROT*", "USR"})
        EXPECT_EQ(Handle(record), "") << record;
    EXPECT_THAT(SentSimControls(), ElementsAre(SimControl{66504, -182}, SimControl{66504, -273},
                                               SimControl{66504, -364}, SimControl{66504, -455}));
    EXPECT_EQ(ViewHeading, 5.0f);
}

} // namespace
