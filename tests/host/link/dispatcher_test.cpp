// The dispatcher and the poll thread, run alone on a link context without a port.
#include "clock_fake.h"
#include "link_fixture.h"
#include "link_threads.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

class LoneThreads : public ::testing::Test {
  protected:
    void SetUp() override {
        test_module::Reset();
        link.observer = &observer;
        link.fpCmd = &test_module::FpCmd;
        link.moduleLoaded = true;
        link.pollInterval = -1;
    }
    void TearDown() override {
        ClockSetPauseHook(nullptr);
        link.stopLinks = true;
        for (std::thread& t : running)
            if (t.joinable())
                t.join();
    }
    void Start(void (*body)(LinkContext*) noexcept) { running.emplace_back(body, &link); }
    void PushRx(const char* text) {
        PanelRecord r;
        RecordSet(r, text);
        ASSERT_TRUE(RxQueueOp(link, QueuePush, &r));
    }
    std::string PopTx() {
        PanelRecord r;
        RecordClear(r);
        return TxQueueOp(link, QueuePop, &r) ? r.text : "<none>";
    }

    LinkContext link{kHubRxSlots, kHubTxSlots};
    RecordingObserver observer;
    std::vector<std::thread> running;
};

TEST_F(LoneThreads, CommandAnswersGoToCmdReplyAndToTheModule) {
    Start(DispatcherThread);
    PushRx("CMDVER12");
    ASSERT_TRUE(test_module::WaitForSeen("CMDVER12", 5000));
    std::lock_guard<std::mutex> guard(link.cmdReplyLock);
    EXPECT_STREQ(link.cmdReply, "CMDVER12");
}

TEST_F(LoneThreads, RepeatCountAndTheRxMonitor) {
    link.testDisplay = true;
    Start(DispatcherThread);
    for (const char* text : {"HDGUP", "HDGUP", "DSPALL", "HDGUP", "CMDXYZ", "HDGUP"})
        PushRx(text);
    ASSERT_TRUE(WaitUntil([] { return test_module::Seen().size() == 6; }, 5000));
    // The poll passes through the comparison (resetting the count) but is not shown
    // without ShowDspTraffic; a "CMD" answer is neither counted nor shown.
    EXPECT_EQ(observer.Rx(),
              (std::vector<std::string>{"HDGUP/0", "HDGUP/1", "HDGUP/0", "HDGUP/1"}));
}

TEST_F(LoneThreads, DisplayTrafficShownOnlyInRxAndOnlyWhenAskedFor) {
    link.testDisplay = true;
    link.showDspTraffic = true;
    test_module::Reset([](PanelRecord* r) {
        if (RecordEquals(*r, "DSPALL"))
            RecordSet(*r, "DSPHDG90");
        else
            RecordSet(*r, "COMX8888");
    });
    Start(DispatcherThread);
    PushRx("DSPALL");
    PushRx("COM1ON");
    ASSERT_TRUE(observer.WaitFor([&] { return observer.Tx().size() == 1; }, 5000));
    EXPECT_EQ(observer.Rx(), (std::vector<std::string>{"DSPALL/0", "COM1ON/0"}));
    EXPECT_EQ(observer.Tx(), (std::vector<std::string>{"COMX8888"}));
    EXPECT_EQ(PopTx(), "DSPHDG90");
    EXPECT_EQ(PopTx(), "COMX8888");
}

TEST_F(LoneThreads, NoModuleNoCallAndEmptyReplyNoRecord) {
    link.moduleLoaded = false;
    Start(DispatcherThread);
    PushRx("GEAUP");
    ASSERT_TRUE(WaitUntil(
        [&] {
            PanelRecord r;
            return !RxQueueOp(link, QueuePop, &r);
        },
        5000));
    link.moduleLoaded = true;
    PushRx("GEADN"); // the default test module empties the record: no reply
    ASSERT_TRUE(test_module::WaitForSeen("GEADN", 5000));
    EXPECT_EQ(test_module::Seen(), std::vector<std::string>{"GEADN"});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(PopTx(), "<none>");
}

TEST_F(LoneThreads, ReplyIsCutToEightCharacters) {
    test_module::Reset([](PanelRecord* r) { std::memcpy(r->text, "ABCDEFGHI", 9); });
    Start(DispatcherThread);
    PushRx("GEAUP");
    ASSERT_TRUE(WaitUntil([&] { return PopTx() == "ABCDEFGH"; }, 5000));
}

TEST_F(LoneThreads, ExitReplyIsQueuedAndAsksTheDialogToClose) {
    test_module::Reset([](PanelRecord* r) { RecordSet(*r, "CMDEXIT"); });
    Start(DispatcherThread);
    PushRx("DSPALL");
    ASSERT_TRUE(observer.WaitFor([&] { return observer.CloseRequests() == 1; }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return PopTx() == "CMDEXIT"; }, 5000));
}

TEST_F(LoneThreads, FullSendQueueHoldsTheDispatcherUntilAStop) {
    test_module::Reset([](PanelRecord* r) { RecordSet(*r, "REPLY"); });
    for (std::size_t i = 0; i + 1 < kHubTxSlots; ++i)
        ASSERT_TRUE(QueueForPanel(link, "OLD"));
    Start(DispatcherThread);
    PushRx("FIRST");
    PushRx("SECOND");
    ASSERT_TRUE(test_module::WaitForSeen("FIRST", 5000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(test_module::Seen(), std::vector<std::string>{"FIRST"}) << "held on the reply";

    EXPECT_EQ(PopTx(), "OLD"); // room for one: the held reply goes in, the next is taken
    ASSERT_TRUE(test_module::WaitForSeen("SECOND", 5000));

    auto before = std::chrono::steady_clock::now();
    link.stopLinks = true; // the dispatcher is waiting again, on SECOND's reply
    running[0].join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

int CountPolls(LinkContext& link) {
    int polls = 0;
    PanelRecord r;
    while (RxQueueOp(link, QueuePop, &r))
        polls += RecordEquals(r, "DSPALL") ? 1 : 0;
    return polls;
}

TEST_F(LoneThreads, NegativeIntervalQueuesOnePollAndEndsThePollThread) {
    Start(PollThread);
    running[0].join(); // ends on its own, without a stop
    EXPECT_EQ(CountPolls(link), 1);
}

TEST_F(LoneThreads, PollIntervalZeroAndPositive) {
    link.pollInterval = 0;
    Start(PollThread);
    ASSERT_TRUE(WaitUntil(
        [&] {
            PanelRecord r;
            RecordSet(r, "X");
            return !RxQueueOp(link, QueuePush, &r); // full: polls came as fast as possible
        },
        10000));
    link.stopLinks = true;
    running[0].join();
    EXPECT_GT(CountPolls(link), 500) << "the queue filled with polls, not with the probes";
}

// The poll thread runs on the test's own thread against the recorded clock: each pause
// moves the clock on instead of waiting, and the script below acts at given times.
TEST_F(LoneThreads, PositiveIntervalPollsAtItsRateAndAStopCutsTheWait) {
    link.pollInterval = 100;
    std::uint32_t now = 0;
    std::uint32_t stoppedAt = 0;
    int pollsBy670 = -1;
    ClockSetPauseHook([&](std::uint32_t ms) {
        now += ms;
        if (now >= 550)
            link.moduleLoaded = false; // no more polls from here
        if (now >= 670 && pollsBy670 < 0) {
            pollsBy670 = CountPolls(link);
            link.pollInterval = 60000;
        }
        if (now >= 820 && stoppedAt == 0) {
            stoppedAt = now;
            link.stopLinks = true;
        }
    });
    PollThread(&link); // returns at the stop
    EXPECT_EQ(pollsBy670, 6) << "at 0, 100, 200, 300, 400 and 500 ms";
    EXPECT_EQ(CountPolls(link), 0);
    ASSERT_NE(stoppedAt, 0u);
    EXPECT_LE(now - stoppedAt, kLinkStepMs) << "the 60 s wait ended within a step of the stop";
}

} // namespace
