// Link contexts on one shared channel (the X-Plane hub's records), emptying a queue, and
// the poll thread's wait while no module is there to poll.
#include "clock_fake.h"
#include "link_threads.h"

#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

PanelRecord Rec(const char* text) {
    PanelRecord r;
    RecordSet(r, text);
    return r;
}

TEST(RecordQueue, ClearEmptiesItAtAnyFillAndKeepsItUsable) {
    RecordQueue q(8, true);
    // Fill 7 is a full 8-slot queue; after Clear a pop fails and seven pushes succeed again, and
    // the second Clear empties it for the next fill.
    for (int fill : {0, 1, 5, 7}) {
        for (int i = 0; i < fill; ++i) {
            PanelRecord r = Rec("NAV1ON");
            ASSERT_TRUE(q.Operate(QueuePush, &r));
        }
        q.Clear();
        PanelRecord out = Rec("UNTOUCH");
        EXPECT_FALSE(q.Operate(QueuePop, &out)) << fill;
        for (int i = 0; i < 7; ++i) {
            PanelRecord r = Rec("COM1ON");
            EXPECT_TRUE(q.Operate(QueuePush, &r)) << "room for seven after clearing " << fill;
        }
        q.Clear();
    }
}

TEST(LinkChannel, ContextsOnOneChannelShareTheQueuesAndTheStopButNotTheRest) {
    LinkChannel channel(kXplmRxSlots, kXplmTxSlots);
    // Both contexts take their queues and stop flag from the channel: a record queued through
    // first pops from second, and setting stop in one shows in the other.
    LinkContext first(channel), second(channel);
    EXPECT_EQ(first.rxQueue.Slots(), 64u);
    EXPECT_EQ(second.txQueue.Slots(), 32u);
    ASSERT_TRUE(QueueForPanel(first, "CMDRST"));
    PanelRecord out;
    ASSERT_TRUE(TxQueueOp(second, QueuePop, &out));
    EXPECT_STREQ(out.text, "CMDRST");
    first.stopLinks = true;
    EXPECT_TRUE(second.stopLinks.load());
    // pollInterval belongs to each context, so second keeps 0 while first has 300.
    first.pollInterval = 300;
    EXPECT_EQ(second.pollInterval.load(), 0);

    LinkContext own(kHubRxSlots, kHubTxSlots);
    EXPECT_EQ(own.rxQueue.Slots(), 1024u);
    EXPECT_FALSE(own.stopLinks.load()) << "a context of its own has its own stop";
}

TEST(PollThread, WaitsALinkStepPerRoundWhileNoModuleIsThere) {
    LinkContext link(kXplmRxSlots, kXplmTxSlots);
    link.pollInterval = 0; // no profile read yet
    std::mutex lock;
    std::vector<std::uint32_t> pauses;
    // The hook logs each pause instead of sleeping and raises the stop after 20 pauses, which is
    // what makes PollThread return here.
    ClockSetPauseHook([&](std::uint32_t ms) {
        std::lock_guard<std::mutex> guard(lock);
        pauses.push_back(ms);
        if (pauses.size() >= 20)
            link.stopLinks = true;
    });
    PollThread(&link);
    // The hook captures locals by reference, so it is removed before any ASSERT below can leave
    // the test with it still installed.
    ClockSetPauseHook(nullptr);
    ASSERT_GE(pauses.size(), 20u);
    for (std::uint32_t ms : pauses)
        EXPECT_EQ(ms, kLinkStepMs);
    PanelRecord out;
    EXPECT_FALSE(RxQueueOp(link, QueuePop, &out)) << "nothing to poll without a module";
}

} // namespace
