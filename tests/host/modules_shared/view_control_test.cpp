// The view control on the in-memory simulator: the angle moves with their wrap and clamp,
// the eye-point moves walked one control per unit, the re-base on a mode change, the reset,
// and distances held within their range.
#include "view_control.h"

#include "desktop_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "sim_requests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Control = SimControl;
using Controls = SimControls;

// The control records written to 0x3110, in order; the view control writes nothing else.
Controls SentControls() {
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_TRUE(access.write && access.offset == 0x3110u && access.size == 8u)
            << std::hex << access.offset;
    return SentSimControls();
}

Controls Repeated(std::uint32_t control, int count) {
    return Controls(static_cast<std::size_t>(count), Control{control, 0});
}

// Two controls taking turns, count times each.
Controls Alternating(std::uint32_t first, std::uint32_t second, int count) {
    Controls sent;
    for (int i = 0; i < count; ++i) {
        sent.emplace_back(first, 0);
        sent.emplace_back(second, 0);
    }
    return sent;
}

class ViewControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset(); // records pauses, so nothing here waits
        FsuipcFakeReset();
        ASSERT_TRUE(FsuipcClient::Open(nullptr));
        ViewMode = kViewModeHeading;
        ViewHeading = ViewPitch = ViewBank = 0.0f;
        ViewStep = 0;
        for (std::int32_t& distance : EyeDistance)
            distance = 0;
        EyePosA = EyePosB = EyePosC = {};
        FsuipcFakeClearLog();
    }
    void TearDown() override {
        FsuipcClient::Close(nullptr);
        FakeDesktopStopRecordingPauses();
    }

    static void Turn(std::int32_t step) {
        ViewStep = step;
        PerformViewMove();
    }
};

TEST_F(ViewControlTest, TurnsTakeTheirStep) {
    const struct {
        char direction, next;
        std::int32_t step;
        bool taken;
    } cases[] = {
        {'+', '\0', 1, true},  {'+', '+', 10, true}, {'+', '-', 1, true},  {'-', '\0', -1, true},
        {'-', '-', -10, true}, {'-', '+', -1, true}, {'*', '+', 7, false}, {'\0', '\0', 7, false},
    };
    for (const auto& c : cases) {
        ViewStep = 7;
        EXPECT_EQ(TakeViewStep(c.direction, c.next), c.taken) << c.direction << c.next;
        EXPECT_EQ(ViewStep, c.step) << c.direction << c.next;
    }
}

// Heading and bank wrap at 180 (180 and -180 stay), the heading goes out negated, the pitch
// falls with a positive step and is clamped at 90; the parameter is the angle times
// 32767 / 360, truncated toward zero.
TEST_F(ViewControlTest, AngleMovesWrapClampAndScale) {
    const struct {
        std::int32_t mode;
        float start;
        std::int32_t step;
        float angle;
        Control sent;
    } cases[] = {
        {kViewModeHeading, 175, 10, -175, {66504, 15928}},
        {kViewModeHeading, -175, -10, 175, {66504, -15928}},
        {kViewModeHeading, 170, 10, 180, {66504, -16383}},
        {kViewModeHeading, -170, -10, -180, {66504, 16383}},
        {kViewModeHeading, 0, 1, 1, {66504, -91}},
        {kViewModePitch, 85, -10, 90, {66503, 8191}},
        {kViewModePitch, -85, 10, -90, {66503, -8191}},
        {kViewModePitch, 0, 1, -1, {66503, -91}},
        {kViewModeBank, 175, 10, -175, {66505, -15928}},
        {kViewModeBank, -180, -1, 179, {66505, 16292}},
        {kViewModeBank, 0, 0, 0, {66505, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << c.mode << " from " << c.start << " by " << c.step);
        float* angle = c.mode == kViewModeHeading ? &ViewHeading
                       : c.mode == kViewModePitch ? &ViewPitch
                                                  : &ViewBank;
        ViewMode = c.mode;
        *angle = c.start;
        FsuipcFakeClearLog();
        Turn(c.step);
        EXPECT_EQ(*angle, c.angle);
        EXPECT_THAT(SentControls(), ElementsAre(c.sent));
    }
}

// The view controls go out at once: no pause after them.
TEST_F(ViewControlTest, ControlsAreNotFollowedByAPause) {
    ViewMode = kViewModeEye4;
    Turn(3);
    EXPECT_EQ(SentControls(), Repeated(66526, 3));
    EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
}

// Each eye-point mode walks its two axes to the new projection, one control per unit,
// taking turns on a diagonal.
TEST_F(ViewControlTest, EyeMovesWalkToTheProjection) {
    const struct {
        std::int32_t mode;
        float heading, pitch;
        std::int32_t step;
        Controls sent;
        EyeAxis first, second;
    } cases[] = {
        {kViewModeEye4, 0, 0, 10, Repeated(66526, 10), {10, 10}, {0, 0}},
        {kViewModeEye4, 0, 0, -1, Repeated(66527, 1), {-1, -1}, {0, 0}},
        {kViewModeEye4, 90, 0, 10, Repeated(66529, 10), {0, 0}, {10, 10}},
        {kViewModeEye4, 45, 0, 10, Alternating(66526, 66529, 7), {7, 7}, {7, 7}},
        {kViewModeEye4, -90, 0, 10, Repeated(66528, 10), {0, 0}, {-10, -10}},
        {kViewModeEye5, 0, 0, 10, Repeated(66524, 10), {10, 10}, {0, 0}},
        {kViewModeEye5, 0, 90, 10, Alternating(66524, 66528, 7), {7, 7}, {7, 7}}, // half 90
        {kViewModeEye5, 0, 0, -10, Repeated(66525, 10), {-10, -10}, {0, 0}},
        {kViewModeEye6, 0, 0, 10, Repeated(66529, 10), {0, 0}, {10, 10}},
        {kViewModeEye6, 90, 0, 10, Repeated(66527, 10), {10, 10}, {0, 0}},
        {kViewModeEye6, 180, 0, 10, Repeated(66528, 10), {0, 0}, {-10, -10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " heading " << c.heading
                                          << " pitch " << c.pitch << " step " << c.step);
        SetUp();
        ViewMode = c.mode;
        ViewHeading = c.heading;
        ViewPitch = c.pitch;
        Turn(c.step);
        EXPECT_EQ(SentControls(), c.sent);
        const EyeAxis& first = c.mode == kViewModeEye5 ? EyePosB : EyePosA;
        EXPECT_EQ(first.current, c.first.current);
        EXPECT_EQ(first.target, c.first.target);
        EXPECT_EQ(EyePosC.current, c.second.current);
        EXPECT_EQ(EyePosC.target, c.second.target);
        EXPECT_EQ(EyeDistance[c.mode - kViewModeEye4], c.step);
    }
}

// Selecting an eye-point mode moves its current position onto the projection of the present
// distance without sending anything, so that the next turn sends only the difference.
TEST_F(ViewControlTest, SelectingAnEyeModeRebases) {
    ViewMode = kViewModeEye4;
    Turn(10); // along heading 0: EyePosA 10
    SelectViewMode(kViewModeHeading);
    ViewStep = 10;
    for (int i = 0; i < 9; ++i)
        PerformViewMove(); // heading 90
    FsuipcFakeClearLog();

    SelectViewMode(kViewModeEye4);
    EXPECT_EQ(ViewMode, kViewModeEye4);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_EQ(EyePosA.current, 0);
    EXPECT_EQ(EyePosC.current, 10);
    Turn(1);
    EXPECT_EQ(SentControls(), Repeated(66529, 1));

    // Mode 5 takes half the pitch; mode 6 swaps cos and sin.
    EyeDistance[1] = 100;
    ViewPitch = 90;
    SelectViewMode(kViewModeEye5);
    EXPECT_EQ(EyePosB.current, 70);
    EXPECT_EQ(EyePosC.current, 70);
    EyeDistance[2] = 100;
    ViewHeading = 30;
    SelectViewMode(kViewModeEye6);
    EXPECT_EQ(EyePosA.current, 49); // trunc(sin 30 deg * 100): 49.99...
    EXPECT_EQ(EyePosC.current, 86);

    // The angle modes keep the positions; other values change nothing.
    SelectViewMode(kViewModePitch);
    EXPECT_EQ(ViewMode, kViewModePitch);
    EXPECT_EQ(EyePosA.current, 49);
    for (std::int32_t mode : {0, 7, -1}) {
        SelectViewMode(mode);
        EXPECT_EQ(ViewMode, kViewModePitch) << mode;
    }
    ViewMode = 9;
    FsuipcFakeClearLog();
    Turn(10);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

TEST_F(ViewControlTest, ResetZeroesTheStateAndCentresTheHeading) {
    ViewMode = kViewModeEye5;
    ViewHeading = 33;
    ViewPitch = -12;
    ViewBank = 4;
    ViewStep = -10;
    EyeDistance[0] = EyeDistance[1] = EyeDistance[2] = 5;
    EyePosA = {1, 2};
    EyePosB = {3, 4};
    EyePosC = {5, 6};

    ResetViewControl();
    EXPECT_THAT(SentControls(), ElementsAre(Control{66530, 0}, Control{66504, 0}));
    EXPECT_EQ(ViewMode, kViewModeHeading);
    EXPECT_EQ(ViewHeading, 0.0f);
    EXPECT_EQ(ViewPitch, 0.0f);
    EXPECT_EQ(ViewBank, 0.0f);
    EXPECT_EQ(ViewStep, 0);
    for (std::int32_t distance : EyeDistance)
        EXPECT_EQ(distance, 0);
    for (const EyeAxis* axis : {&EyePosA, &EyePosB, &EyePosC}) {
        EXPECT_EQ(axis->current, 0);
        EXPECT_EQ(axis->target, 0);
    }
}

// A distance at the end of its range stays there: no overflow, and the projection, which
// no longer fits a 32-bit value once scaled, is held at the range's end.
TEST_F(ViewControlTest, DistancesStayInRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    ViewMode = kViewModeEye4;
    EyeDistance[0] = kMax - 3;
    EyePosA = {kMax, kMax};
    Turn(10);
    EXPECT_EQ(EyeDistance[0], kMax);
    EXPECT_EQ(EyePosA.target, kMax);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());

    ViewMode = kViewModeEye5;
    EyeDistance[1] = kMin + 3;
    EyePosB = {kMin, kMin};
    Turn(-10);
    EXPECT_EQ(EyeDistance[1], kMin);
    EXPECT_EQ(EyePosB.target, kMin);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

} // namespace
