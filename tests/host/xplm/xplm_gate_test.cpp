// The main-thread gate with real threads: the test's thread is the simulator's main thread
// and runs flight loops, worker threads make their SDK calls through the gate.
#include "xplm_gate.h"

#include "eventually.h"
#include "xplm_fake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class XplmGateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        XplmFakeReset();
        XplmFakeDefineInt("sim/int", 11050);
        XplmFakeDefineFloat("sim/float", 90.0f);
        XplmGateSetBoundMs(10000);
        ASSERT_TRUE(XplmGateStart());
    }
    void TearDown() override {
        XplmGateStop();
        XplmGateSetBoundMs(kXplmGateDefaultBoundMs);
        EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
    }

    // Plays the simulator's main thread: runs flight loops until done holds (true) or a
    // generous deadline passes.
    static bool RunFlightLoopsUntil(const std::atomic<bool>& done) {
        return Eventually([&] {
            XplmFakeRunFlightLoop(0.01f);
            return done.load();
        });
    }
};

TEST_F(XplmGateTest, StartRegistersOneCallbackAndStopRemovesIt) {
    EXPECT_EQ(XplmFakeFlightLoopCount(), 1);
    EXPECT_TRUE(XplmGateStart()); // again: nothing more
    EXPECT_EQ(XplmFakeFlightLoopCount(), 1);
    EXPECT_TRUE(XplmGateRunning());
    XplmGateStop();
    XplmGateStop();
    EXPECT_EQ(XplmFakeFlightLoopCount(), 0);
    EXPECT_FALSE(XplmGateRunning());
}

TEST_F(XplmGateTest, OnTheMainThreadCallsAreDirect) {
    EXPECT_TRUE(XplmGateOnMainThread());
    XPLMDataRef ref = XplmGateFindDataRef("sim/int");
    ASSERT_NE(ref, nullptr);
    XplmIntRead read = XplmGateGetDatai(ref);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.value, 11050);
    EXPECT_TRUE(XplmGateSetDatai(ref, 11895));
    int value = 0;
    ASSERT_TRUE(XplmFakeGetInt("sim/int", &value));
    EXPECT_EQ(value, 11895); // without any flight loop
    // Stopped, the main thread still calls directly.
    XplmGateStop();
    EXPECT_TRUE(XplmGateGetDatai(ref).ok);
}

// Several threads at once read and write through the gate: every value arrives, and not one
// SDK call is made off the main thread (checked in TearDown).
TEST_F(XplmGateTest, CallsFromOtherThreadsRunOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    XPLMDataRef intRef = XPLMFindDataRef("sim/int");
    XPLMDataRef floatRef = XPLMFindDataRef("sim/float");
    std::atomic<int> finished{0};
    std::atomic<int> failures{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            EXPECT_FALSE(XplmGateOnMainThread());
            for (int round = 0; round < kRounds; ++round) {
                XPLMDataRef found = XplmGateFindDataRef("sim/int");
                XplmFloatRead f = XplmGateGetDataf(floatRef);
                if (found != intRef || !f.ok || f.value != 90.0f)
                    ++failures;
                if (!XplmGateSetDatai(intRef, t * 1000 + round) || !XplmGateGetDatai(intRef).ok)
                    ++failures;
            }
            if (++finished == kThreads)
                done = true;
        });
    }
    bool ended = RunFlightLoopsUntil(done);
    for (std::thread& worker : workers)
        worker.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(XplmFakeWrites().size(), static_cast<std::size_t>(kThreads * kRounds));
}

// Several SDK calls in one hand-over, as a module reads the lamps for one poll.
TEST_F(XplmGateTest, ACallableMakesSeveralCallsInOneHandOver) {
    XPLMDataRef intRef = XPLMFindDataRef("sim/int");
    XPLMDataRef floatRef = XPLMFindDataRef("sim/float");
    int i = 0;
    float f = 0.0f;
    std::atomic<bool> ok{false}, done{false};
    std::thread worker([&] {
        ok = XplmGateCall([&] {
            i = XPLMGetDatai(intRef);
            f = XPLMGetDataf(floatRef);
        });
        done = true;
    });
    ASSERT_TRUE(RunFlightLoopsUntil(done));
    worker.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(i, 11050);
    EXPECT_EQ(f, 90.0f);
}

// Without flight loops (the main thread is busy) a call fails at its bound, and a write that
// timed out is never made later.
TEST_F(XplmGateTest, ACallNotTakenWithinTheBoundFailsAndIsWithdrawn) {
    XplmGateSetBoundMs(30);
    XPLMDataRef ref = XPLMFindDataRef("sim/int");
    XplmIntRead read{true, 5};
    bool written = true;
    std::thread worker([&] {
        read = XplmGateGetDatai(ref);
        written = XplmGateSetDatai(ref, 1);
    });
    worker.join();
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.value, 0);
    EXPECT_FALSE(written);
    XplmFakeRunFlightLoop(0.01f);
    int value = 0;
    ASSERT_TRUE(XplmFakeGetInt("sim/int", &value));
    EXPECT_EQ(value, 11050);
    EXPECT_TRUE(XplmFakeWrites().empty());
}

// Stopping the gate fails a waiting call at once, not at its bound, and a stopped gate
// refuses calls from other threads.
TEST_F(XplmGateTest, StopFailsWaitingCallsAndLaterOnes) {
    XplmGateSetBoundMs(600000);
    XPLMDataRef ref = XPLMFindDataRef("sim/int");
    std::atomic<bool> returned{false};
    std::atomic<bool> ok{true};
    std::thread worker([&] {
        ok = XplmGateSetDatai(ref, 1);
        returned = true;
    });
    // No flight loop takes the call: the stop must send it back.
    ASSERT_TRUE(Eventually([] { return XplmGateWaiting() == 1; }));
    XplmGateStop();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ok);

    std::thread later([&] { ok = XplmGateGetDatai(ref).ok; });
    later.join();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(XplmFakeWrites().empty());
}

void Throw(void*) {
    throw std::runtime_error("work failed");
}

TEST_F(XplmGateTest, WorkThatThrowsFailsOnEitherThread) {
    EXPECT_FALSE(XplmGateRun(Throw, nullptr));
    EXPECT_FALSE(XplmGateRun(nullptr, nullptr));
    std::atomic<bool> ok{true}, done{false};
    std::thread worker([&] {
        ok = XplmGateRun(Throw, nullptr);
        done = true;
    });
    ASSERT_TRUE(RunFlightLoopsUntil(done));
    worker.join();
    EXPECT_FALSE(ok);
}

// Under CTest each test runs in a process of its own, where this gate was never started.
TEST(XplmGateUnstartedTest, AGateNotStartedRefusesOtherThreads) {
    XplmFakeReset();
    XplmFakeDefineInt("sim/int", 1);
    XPLMDataRef ref = XPLMFindDataRef("sim/int");
    bool ok = true;
    std::thread worker([&] { ok = XplmGateGetDatai(ref).ok; });
    worker.join();
    EXPECT_FALSE(ok);
    EXPECT_EQ(XplmFakeOtherThreadCalls(), 0);
}

} // namespace
