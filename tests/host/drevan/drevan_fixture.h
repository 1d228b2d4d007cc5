// The Drevan module code linked into the test, started as a hub starts it: ".\Drevn.ini" in
// a scratch working directory, the simulator's window on the in-memory desktop, FSUIPC 3.7
// in the in-memory simulator, and the attitude set in degrees.
#pragma once

#include "scratch_dir.h"

#include "desktop_fake.h"
#include "drevan_frame.h"
#include "drevan_state.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "profile.h"
#include "ui_fake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The FSUIPC count of an angle (2^32 per full turn), rounded away from zero so that a whole
// angle reads back as itself after the module's truncation. Angles within +-180 degrees.
inline std::int32_t SimCounts(double degrees) {
    const double counts = degrees * 4294967296.0 / 360.0;
    return static_cast<std::int32_t>(counts < 0 ? std::floor(counts) : std::ceil(counts));
}

// One round of polls with the heading at degrees, and the reply of its Z poll.
struct HeadingStep {
    double degrees;
    const char* reply;
};

// A profile key of ".\Drevn.ini" and its value.
using ProfileKey = std::pair<const char*, const char*>;

class DrevanFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetDrevanState();
        FakeDesktopReset();
        FsuipcFakeReset();
        UiFakeReset();
        FsuipcFakeSetValue(0x3304, 4, 0x37000000);
        ASSERT_TRUE(ProfileWriteText("Drevn", "LastSelection", "1", ".\\Drevn.ini"));
        FakeWindowSetup sim;
        sim.className = "FS98MAIN";
        sim.caption = "Flight Simulator";
        FakeDesktopCreateWindow(sim);
    }
    void TearDown() override {
        FsuipcFakeReset();
        FakeDesktopStopRecordingPauses();
    }

    // Writes the keys into the profile section and starts the module with a delay of 100.
    void Start(const std::vector<ProfileKey>& keys = {}) {
        for (const ProfileKey& key : keys)
            ASSERT_TRUE(ProfileWriteText("Aircraft1", key.first, key.second, ".\\Drevn.ini"));
        ASSERT_TRUE(StartDrevanModule(100));
    }

    static void SetPitch(double degrees) { SetAngle(0x0578, degrees); }
    static void SetBank(double degrees) { SetAngle(0x057C, degrees); }
    static void SetHeading(double degrees) { SetAngle(0x0580, degrees); }
    static void SetAngle(std::uint32_t offset, double degrees) {
        FsuipcFakeSetValue(offset, 4, static_cast<std::uint32_t>(SimCounts(degrees)));
    }

    static std::string Dispatch(const char* text) {
        PanelRecord record;
        RecordSet(record, text);
        DispatchDrevanRecord(record);
        record.text[kRecordTextMax] = '\0';
        return record.text;
    }
    static std::string Poll() { return Dispatch("DSPALL"); }

    // The replies to one round of polls: X, Y, Z.
    static std::vector<std::string> PollRound() { return {Poll(), Poll(), Poll()}; }

    // Sets each step's heading and polls one round (X, Y, Z), expecting the Z reply.
    static void ExpectHeadingSteps(const std::vector<HeadingStep>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SetHeading(steps[i].degrees);
            Poll(); // X
            Poll(); // Y
            EXPECT_EQ(Poll(), steps[i].reply) << "step " << i << ", heading " << steps[i].degrees;
        }
    }

    ScratchDir dir_;
};
