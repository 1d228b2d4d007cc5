// The Stovik messages through FP_CMD's dispatch: the GPS keys, the knobs and buttons that
// send controls, and the course knobs and heading bug that write their shadows.
#include "stovik_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Writes = std::vector<SimWriteSeen>;

struct ControlCase {
    const char* message;
    StovikSettings settings;
    SimControls sent;
};

StovikSettings AllReversed(bool reversed) {
    StovikSettings s;
    s.attReversed = s.baroReversed = s.gyroReversed = s.hdgReversed = reversed;
    s.vor1Reversed = s.vor2Reversed = s.adfReversed = reversed;
    return s;
}

const SimControls Once(std::uint32_t c) {
    return {{c, 0}};
}
const SimControls FourTimes(std::uint32_t c) {
    return {{c, 0}, {c, 0}, {c, 0}, {c, 0}};
}

TEST_F(StovikFixture, ControlMessagesSendTheirControls) {
    const StovikSettings on = AllReversed(true);
    const StovikSettings off = AllReversed(false);
    const ControlCase cases[] = {
        {"GPSNRST", on, Once(66604)},
        {"GPSOBS", on, Once(66605)},
        {"GPSMSG", on, Once(66606)},
        {"GPSFPL", on, Once(66609)},
        {"GPSTERR", on, Once(66611)},
        {"GPSPROC", on, Once(66612)},
        {"GPSCRSR", on, Once(66624)},
        {"GPSENT", off, Once(66623)},
        {"GPSCLR", on, Once(66619)},
        {"GPSMENU", on, Once(66618)},
        {"GPSDIR", on, Once(66617)},
        {"GPSRNG+", on, Once(66615)},
        {"GPSRNG-", on, Once(66616)},
        {"GPSPAGE+", on, Once(66627)},
        {"GPSPAGE-", on, Once(66628)},
        {"GPSGROP+", on, Once(66625)},
        {"GPSGROP-", on, Once(66626)},
        {"GRODSET", on, Once(65568)},
        {"GRODSET", off, Once(65568)},
        {"ALTBSET", on, Once(65584)},
        {"ALTBSET", off, Once(65584)},
        {"HDGGYRO+", on, Once(65878)},
        {"HDGGYRO+", off, Once(65877)},
        {"HDGGYRO-", on, Once(65877)},
        {"HDGGYRO-", off, Once(65878)},
        {"HDGGYRO*", on, FourTimes(65878)},
        {"HDGGYRO*", off, FourTimes(65877)},
        {"HDGGYRO/", on, FourTimes(65877)},
        {"HDGGYRO/", off, FourTimes(65878)},
        // The barometric knob's fast turns send one control, like its slow ones.
        {"ALTBARO+", on, Once(65884)},
        {"ALTBARO+", off, Once(65883)},
        {"ALTBARO*", on, Once(65884)},
        {"ALTBARO*", off, Once(65883)},
        {"ALTBARO-", on, Once(65883)},
        {"ALTBARO-", off, Once(65884)},
        {"ALTBARO/", on, Once(65883)},
        {"ALTBARO/", off, Once(65884)},
        {"ATTHBAR+", on, Once(66319)},
        {"ATTHBAR+", off, Once(66318)},
        {"ATTHBAR-", on, Once(66318)},
        {"ATTHBAR-", off, Once(66319)},
        // Whole words only: a word with more behind it, or cut short, matches nothing.
        {"GPSENTX", on, {}},
        {"GPSEN", on, {}},
        {"GRODSETX", on, {}},
        {"HDGGYRO", on, {}},
        {"ATTHBAR*", on, {}},
        {"gpsent", on, {}},
        {"", on, {}},
    };
    for (const ControlCase& c : cases) {
        Settings = c.settings;
        FsuipcFakeClearLog();
        EXPECT_EQ(Handle(c.message), "") << c.message;
        EXPECT_EQ(SentSimControls(), c.sent) << c.message;
        EXPECT_EQ(SimWrites().size(), c.sent.size()) << c.message << ": only the controls";
    }
    EXPECT_THAT(FakeDesktopLog(kFakePause), IsEmpty());
}

// Each knob's flag chooses its own direction: turning the gyro with only the gyro flag
// set must not depend on the others.
TEST_F(StovikFixture, EachKnobFollowsItsOwnFlag) {
    Settings = AllReversed(false);
    Settings.gyroReversed = true;
    Handle("HDGGYRO+");
    Handle("ALTBARO+");
    Handle("ATTHBAR+");
    EXPECT_EQ(SentSimControls(), (SimControls{{65878, 0}, {65883, 0}, {66318, 0}}));
}

struct CourseCase {
    const char* message;
    std::int16_t* shadow;
    std::int16_t before;
    bool reversed;
    std::int16_t delta;
    Writes written;
};

TEST_F(StovikFixture, CourseKnobsWriteTheirWrappedShadows) {
    const CourseCase cases[] = {
        // Right after loading: the first turn sets 1 or 359.
        {"OBSVOR1+", &Vor1Course, 0, true, 4, {{0x0C4E, 2, 1}}},
        {"OBSVOR1-", &Vor1Course, 0, true, 4, {{0x0C4E, 2, 359}}},
        {"OBSVOR1+", &Vor1Course, 0, false, 4, {{0x0C4E, 2, 359}}},
        {"OBSVOR1-", &Vor1Course, 0, false, 4, {{0x0C4E, 2, 1}}},
        {"OBSVOR1*", &Vor1Course, 0, true, 4, {{0x0C4E, 2, 4}}},
        {"OBSVOR1/", &Vor1Course, 0, true, 4, {{0x0C4E, 2, 356}}},
        {"OBSVOR2*", &Vor2Course, 358, true, 4, {{0x0C5E, 2, 2}}},
        {"OBSVOR2/", &Vor2Course, 358, false, 10, {{0x0C5E, 2, 8}}},
        {"OBSVOR2/", &Vor2Course, 100, true, 10, {{0x0C5E, 2, 90}}},
        {"OBSADF1+", &AdfCard, 360, true, 4, {{0x0C6C, 2, 1}}},
        {"OBSADF1-", &AdfCard, 1, true, 4, {{0x0C6C, 2, 360}}},
        {"OBSADF1*", &AdfCard, 3, false, 4, {{0x0C6C, 2, 359}}},
        // Another turn character leaves the shadow, which is still wrapped and written.
        {"OBSVOR1x", &Vor1Course, 0, true, 4, {{0x0C4E, 2, 360}}},
        {"OBSVOR1", &Vor1Course, 200, true, 4, {{0x0C4E, 2, 200}}},
        // Other knobs after "OBS" do nothing.
        {"OBSNDB1+", &Vor1Course, 0, true, 4, {}},
        {"OBSVOR3+", &Vor2Course, 0, true, 4, {}},
        {"OBS", &AdfCard, 0, true, 4, {}},
        // The heading bug: degrees as 65535 / 360 of the full turn.
        {"HDGBUGS+", &HeadingBug, 181, false, 4, {{0x07CC, 2, 32767}}},
        {"HDGBUGS-", &HeadingBug, 179, false, 4, {{0x07CC, 2, 32767}}},
        {"HDGBUGS+", &HeadingBug, 0, false, 4, {{0x07CC, 2, 65352}}},
        {"HDGBUGS*", &HeadingBug, 359, true, 4, {{0x07CC, 2, 546}}},
        {"HDGBUGS/", &HeadingBug, 1, false, 10, {{0x07CC, 2, 2002}}},
    };
    for (const CourseCase& c : cases) {
        ResetStovikState();
        ModuleReady = SimLinkOpen = true;
        SimMainWindow = sim_;
        Settings = AllReversed(c.reversed);
        Settings.rotationDelta = c.delta;
        *c.shadow = c.before;
        FsuipcFakeClearLog();
        EXPECT_EQ(Handle(c.message), "") << c.message;
        EXPECT_EQ(SimWrites(), c.written) << c.message;
        EXPECT_THAT(SentSimControls(), IsEmpty()) << c.message;
        for (const SimWriteSeen& w : c.written)
            EXPECT_EQ(FsuipcFakeGetValue(w.offset, 2), w.value) << c.message;
    }
}

// The shadows count the module's own turns and never read the simulator back; each knob
// has its own.
TEST_F(StovikFixture, ShadowsCountOwnTurnsPerKnob) {
    FsuipcFakeSetValue(0x0C4E, 2, 123);
    Handle("OBSVOR1+");
    Handle("OBSVOR1+");
    Handle("OBSVOR2-");
    Handle("OBSVOR1*");
    EXPECT_EQ(Vor1Course, 6);
    EXPECT_EQ(Vor2Course, 359);
    EXPECT_EQ(AdfCard, 0);
    EXPECT_EQ(HeadingBug, 0);
    EXPECT_EQ(FsuipcFakeGetValue(0x0C4E, 2), 6u);
    for (const FsuipcFakeAccess& access : FsuipcFakeLog())
        EXPECT_TRUE(access.write) << "read of 0x" << std::hex << access.offset;
}

// A write that cannot be queued runs no exchange; the shadow has moved all the same.
TEST_F(StovikFixture, CourseWriteWithTheLinkClosedMovesOnlyTheShadow) {
    FsuipcClient::Close(nullptr);
    FsuipcFakeClearLog();
    Handle("OBSVOR1+");
    EXPECT_EQ(Vor1Course, 1);
    EXPECT_THAT(SimWrites(), IsEmpty());
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
}

TEST_F(StovikFixture, PollAnswersOnlyThatTheSimulatorIsGone) {
    EXPECT_EQ(Handle("DSPALL"), "");
    EXPECT_EQ(Handle("DSP"), "");
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Handle("DSPALL"), "CMDEXIT");
    EXPECT_EQ(SimMainWindow, nullptr);
    EXPECT_EQ(Handle("DSPALL"), "CMDEXIT");
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
}

TEST_F(StovikFixture, NotReadyEmptiesEveryRecord) {
    ModuleReady = false;
    FakeDesktopCloseWindow(sim_);
    EXPECT_EQ(Handle("DSPALL"), "");
    EXPECT_EQ(Handle("GPSENT"), "");
    EXPECT_EQ(Handle("OBSVOR1+"), "");
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_EQ(Vor1Course, 0);
}

} // namespace
