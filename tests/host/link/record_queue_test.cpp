// The record rings: capacity N - 1, overtaking of display polls, wrap-around.
#include "record_queue.h"

#include <gtest/gtest.h>
#include <string>

namespace {

PanelRecord Rec(const char* text) {
    PanelRecord r;
    RecordSet(r, text);
    return r;
}

bool Push(RecordQueue& q, const char* text, int op = QueuePush) {
    PanelRecord r = Rec(text);
    return q.Operate(op, &r);
}

// The caller's record is seeded with "UNTOUCH"; when Operate returns false the helper prints it
// wrapped as "<empty:...>", which shows the pop left it unchanged.
std::string Pop(RecordQueue& q) {
    PanelRecord r = Rec("UNTOUCH");
    return q.Operate(QueuePop, &r) ? std::string(r.text) : std::string("<empty:") + r.text + ">";
}

TEST(RecordQueue, HoldsOneRecordFewerThanItsSlots) {
    // Each ring keeps one slot free: 32 slots take 31 records, the 32nd push fails, and a single
    // pop frees room for exactly one more.
    for (std::size_t slots : {1024u, 128u, 64u, 32u}) {
        RecordQueue q(slots, true);
        for (std::size_t i = 0; i + 1 < slots; ++i)
            ASSERT_TRUE(Push(q, "COM1ON")) << slots << " slots, push " << i;
        EXPECT_FALSE(Push(q, "COM1ON")) << slots << " slots";
        EXPECT_EQ(Pop(q), "COM1ON");
        EXPECT_TRUE(Push(q, "COM1ON")) << "one pop makes room for one push";
    }
}

TEST(RecordQueue, PopsInOrderAndLeavesTheCallerRecordWhenEmpty) {
    RecordQueue q(8, false);
    EXPECT_EQ(Pop(q), "<empty:UNTOUCH>");
    Push(q, "A1");
    Push(q, "B2");
    EXPECT_EQ(Pop(q), "A1");
    EXPECT_EQ(Pop(q), "B2");
    EXPECT_EQ(Pop(q), "<empty:UNTOUCH>");
}

// Before the drop push the queue holds DSPALL, DSPALL, GEAUP, DSPALL; only the two polls ahead of
// GEAUP are discarded, and GEADN goes to the back.
TEST(RecordQueue, PushDropDisplayDiscardsOnlyTheLeadingPolls) {
    RecordQueue q(16, true);
    Push(q, "DSPALL");
    Push(q, "DSPALL");
    Push(q, "GEAUP");
    Push(q, "DSPALL");
    ASSERT_TRUE(Push(q, "GEADN", QueuePushDropDisplay));
    EXPECT_EQ(Pop(q), "GEAUP");
    EXPECT_EQ(Pop(q), "DSPALL"); // behind the panel's record: stays
    EXPECT_EQ(Pop(q), "GEADN");
    EXPECT_EQ(Pop(q), "<empty:UNTOUCH>");
}

TEST(RecordQueue, PushDropDisplayOnAFullQueue) {
    // 1023 polls fill the 1024 slots; the drop push discards every one of them, so HDGUP ends up
    // alone.
    RecordQueue allPolls(1024, true);
    while (Push(allPolls, "DSPALL")) {
    }
    EXPECT_TRUE(Push(allPolls, "HDGUP", QueuePushDropDisplay));
    EXPECT_EQ(Pop(allPolls), "HDGUP");
    EXPECT_EQ(Pop(allPolls), "<empty:UNTOUCH>");

    RecordQueue panelFirst(4, true);
    Push(panelFirst, "GEAUP");
    Push(panelFirst, "DSPALL");
    Push(panelFirst, "DSPALL");
    // Three records fill four slots and the head is GEAUP, not a poll, so nothing is discarded and
    // the push fails as on any full queue.
    EXPECT_FALSE(Push(panelFirst, "GEADN", QueuePushDropDisplay));
    EXPECT_EQ(Pop(panelFirst), "GEAUP"); // nothing was discarded
    EXPECT_EQ(Pop(panelFirst), "DSPALL");
}

TEST(RecordQueue, OtherOperationCodesDoNothing) {
    RecordQueue tx(8, false);
    // A queue built with false as its second argument refuses QueuePushDropDisplay; op codes 0 and
    // 4 and a null record are refused as well, and none of them adds anything.
    EXPECT_FALSE(Push(tx, "GEAUP", QueuePushDropDisplay)) << "not on the send queue";
    EXPECT_FALSE(Push(tx, "GEAUP", 0));
    EXPECT_FALSE(Push(tx, "GEAUP", 4));
    EXPECT_FALSE(tx.Operate(QueuePush, nullptr));
    EXPECT_EQ(Pop(tx), "<empty:UNTOUCH>");
}

TEST(RecordQueue, IndicesWrapAround) {
    RecordQueue q(1024, true);
    // 2000 push-pop pairs carry the indices past the end of the 1024-slot ring; afterwards it
    // still takes 1023 records and refuses the next.
    for (int i = 0; i < 2000; ++i) {
        std::string text = "R" + std::to_string(i);
        ASSERT_TRUE(Push(q, text.c_str()));
        ASSERT_EQ(Pop(q), text);
    }
    EXPECT_EQ(Pop(q), "<empty:UNTOUCH>");
    for (int i = 0; i < 1023; ++i)
        ASSERT_TRUE(Push(q, "X"));
    EXPECT_FALSE(Push(q, "X"));
}

} // namespace
