// The Brisko view knobs in the virtual cockpit: each message selects a view move and turns
// it through the view controls, without playing the key map.
#include "brisko_fixture.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class BriskoVirtualCockpit : public BriskoFixture {
  protected:
    void SetUp() override {
        BriskoFixture::SetUp();
        MakeReady();
        SetCockpitView(2);
    }
};

// One message from a given view state: the controls it sends and the state it leaves.
TEST_F(BriskoVirtualCockpit, MessagesSendTheirViewControls) {
    const struct {
        const char* record;
        std::function<void()> before;
        SimControls sent;
        std::function<void()> check;
    } cases[] = {
        {"VIWX++",
         [] { ViewHeading = 175; },
         {{66504, 15928}},
         [] { EXPECT_EQ(ViewHeading, -175.0f); }},
        {"ENCX+", [] {}, {{66504, -91}}, [] { EXPECT_EQ(ViewHeading, 1.0f); }},
        {"VIWY-",
         [] {},
         {{66503, 91}},
         [] {
             EXPECT_EQ(ViewPitch, 1.0f);
             EXPECT_EQ(ViewMode, kViewModePitch);
         }},
        // No turn: the stored step again.
        {"VIWY",
         [] {
             ViewStep = -1;
             ViewPitch = 1;
         },
         {{66503, 182}},
         [] { EXPECT_EQ(ViewPitch, 2.0f); }},
        {"VIWT-", [] {}, {{66505, -91}}, [] { EXPECT_EQ(ViewBank, -1.0f); }},
        {"VIWx++", [] {}, SimControls(10, SimControl{66526, 0}),
         [] {
             EXPECT_EQ(EyePosA.target, 10);
             EXPECT_EQ(ViewMode, kViewModeEye4);
         }},
        {"VIWRST",
         [] {
             ViewHeading = 40;
             ViewMode = kViewModePitch;
             EyeDistance[0] = 7;
         },
         {{66530, 0}, {66504, 0}},
         [] {
             EXPECT_EQ(ViewHeading, 0.0f);
             EXPECT_EQ(ViewMode, kViewModeHeading);
             EXPECT_EQ(EyeDistance[0], 0);
         }},
        // Not a mode: nothing at all, the mode and step as they were.
        {"VIWz+",
         [] {
             ViewMode = kViewModePitch;
             ViewStep = 10;
         },
         {},
         [] {
             EXPECT_EQ(ViewMode, kViewModePitch);
             EXPECT_EQ(ViewStep, 10);
             EXPECT_EQ(ViewPitch, 0.0f);
         }},
        {"VIWt+", [] {}, {}, [] { EXPECT_EQ(ViewStep, 0); }},
        {"VIW", [] {}, {}, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        ViewMode = kViewModeHeading;
        ViewHeading = ViewPitch = ViewBank = 0.0f;
        ViewStep = 0;
        for (std::int32_t& distance : EyeDistance)
            distance = 0;
        EyePosA = EyePosB = EyePosC = {};
        c.before();
        ClearLogs();
        EXPECT_EQ(Dispatch(c.record), "");
        EXPECT_EQ(SentSimControls(), c.sent);
        EXPECT_THAT(PlayedKeys(), IsEmpty());
        c.check();
    }
}

// The view state outlives a turn in the 2D views: back in the virtual cockpit the module
// goes on from its last stored angle.
TEST_F(BriskoVirtualCockpit, TwoDimensionalTurnsLeaveTheViewState) {
    Dispatch("VIWX++");
    SetCockpitView(1);
    Dispatch("VIWX++");
    EXPECT_EQ(ViewHeading, 10.0f);
    SetCockpitView(2);
    ClearLogs();
    Dispatch("VIWX+");
    EXPECT_EQ(SentSimControls(), SimControls({{66504, -1001}}));
}

} // namespace
