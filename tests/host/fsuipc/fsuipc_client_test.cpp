// FsuipcClient over the in-memory simulator: the access pattern of the modules, the error
// codes, the tries and pauses of a failing exchange, and a full block.
#include "clock_fake.h"
#include "fsuipc.h"
#include "fsuipc_fake.h"
#include "fsuipc_wire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The fixture resets the in-memory simulator around each test and records, through the clock hook,
// each pause the client asks for.
class FsuipcClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FsuipcFakeReset();
        ClockSetPauseHook([this](std::uint32_t ms) { pauses_.push_back(ms); });
    }
    void TearDown() override {
        // The hook's lambda captures this fixture; clearing it here keeps later tests from calling
        // into a destroyed object.
        ClockSetPauseHook(nullptr);
        FsuipcFakeReset();
    }
    void OpenLink() {
        // The error starts as FsuipcNotOpen, so Open must actually store FsuipcOk for the check to
        // pass.
        FsuipcError error = FsuipcNotOpen;
        ASSERT_TRUE(FsuipcClient::Open(&error));
        ASSERT_EQ(error, FsuipcOk);
    }
    std::vector<std::uint32_t> pauses_;
};

// One read and one write, each processed at once, as the modules do it.
TEST_F(FsuipcClientTest, ReadAndWriteReachTheSimulator) {
    FsuipcFakeSetValue(0x3304, 4, 0x37100000);
    OpenLink();

    // The sentinel shows that Read only queues the request: the value stays unchanged until
    // Process runs the exchange.
    std::uint32_t version = 0xDEADBEEF;
    FsuipcError error = FsuipcNotOpen;
    ASSERT_TRUE(FsuipcClient::Read(0x3304, 4, &version, &error));
    EXPECT_EQ(version, 0xDEADBEEFu) << "the read lands only when processed";
    ASSERT_TRUE(FsuipcClient::Process(&error));
    EXPECT_EQ(error, FsuipcOk);
    EXPECT_EQ(version, 0x37100000u);

    const std::uint32_t gear = 16383;
    ASSERT_TRUE(FsuipcClient::Write(0x0BE8, 4, &gear, &error));
    ASSERT_TRUE(FsuipcClient::Process(&error));
    EXPECT_EQ(FsuipcFakeGetValue(0x0BE8, 4), 16383u);

    const std::vector<FsuipcFakeAccess> log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FALSE(log[0].write);
    EXPECT_EQ(log[0].offset, 0x3304u);
    EXPECT_EQ(log[0].size, 4u);
    EXPECT_EQ(log[0].Value(), 0x37100000u);
    EXPECT_TRUE(log[1].write);
    EXPECT_EQ(log[1].offset, 0x0BE8u);
    EXPECT_EQ(log[1].Value(), 16383u);
    EXPECT_TRUE(pauses_.empty());
    // Each Process made one try, so two exchanges count 2 and no pause was needed.
    EXPECT_EQ(FsuipcFakeTryCount(), 2);
}

// Requests queued together go in one exchange, in the order queued.
TEST_F(FsuipcClientTest, QueuedRequestsShareOneExchangeInOrder) {
    OpenLink();
    const std::uint64_t control[1] = {0x000000000001001Full};
    std::uint16_t before = 1, after = 0;
    const std::uint16_t heading = 0x4000;
    // The four requests run in queue order within one exchange. The first read sees the
    // simulator's 0, and the read after the write sees 0x4000.
    ASSERT_TRUE(FsuipcClient::Read(0x07CC, 2, &before, nullptr));
    ASSERT_TRUE(FsuipcClient::Write(0x07CC, 2, &heading, nullptr));
    ASSERT_TRUE(FsuipcClient::Read(0x07CC, 2, &after, nullptr));
    ASSERT_TRUE(FsuipcClient::Write(0x3110, 8, control, nullptr));
    ASSERT_TRUE(FsuipcClient::Process(nullptr));

    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 0x4000);
    EXPECT_EQ(FsuipcFakeTryCount(), 1);
    const std::vector<FsuipcFakeAccess> log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[3].offset, 0x3110u);
    EXPECT_EQ(log[3].size, 8u);
    EXPECT_EQ(log[3].Value(), 0x1001Fu);
}

// Each case sets the link state, the size and whether a buffer is passed, against the error that
// both Read and Write must report.
struct CallCase {
    const char* what;
    bool open;
    std::uint32_t size;
    bool withBuffer;
    FsuipcError expected;
};

TEST_F(FsuipcClientTest, ReadAndWriteReportTheirErrors) {
    // A request as large as the whole block is refused, because its header also needs room in the
    // block.
    const CallCase cases[] = {
        {"not open", false, 4, true, FsuipcNotOpen},
        {"size 0", true, 0, true, FsuipcBadArgument},
        {"no buffer", true, 4, false, FsuipcBadArgument},
        {"larger than the block", true, kFsuipcBlockSize, true, FsuipcTooLarge},
    };
    std::vector<unsigned char> buffer(kFsuipcBlockSize);
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset link, so the "not open" case really runs with the link
        // closed.
        FsuipcFakeReset();
        if (c.open)
            OpenLink();
        void* b = c.withBuffer ? buffer.data() : nullptr;
        FsuipcError error = FsuipcOk;
        EXPECT_FALSE(FsuipcClient::Read(0x1000, c.size, b, &error));
        EXPECT_EQ(error, c.expected);
        error = FsuipcOk;
        EXPECT_FALSE(FsuipcClient::Write(0x1000, c.size, b, &error));
        EXPECT_EQ(error, c.expected);
        // A rejected request is never queued. With the link open, Process succeeds and makes no
        // try; with it closed, Process fails.
        EXPECT_TRUE(FsuipcClient::Process(&error) == c.open); // nothing queued
        EXPECT_EQ(FsuipcFakeTryCount(), 0);
    }
}

TEST_F(FsuipcClientTest, OpenAndCloseReportTheirErrors) {
    FsuipcError error = FsuipcOk;
    FsuipcFakeSetServerPresent(false);
    EXPECT_FALSE(FsuipcClient::Open(&error));
    EXPECT_EQ(error, FsuipcNoServer);
    EXPECT_FALSE(FsuipcClient::IsOpen());

    FsuipcFakeSetServerPresent(true);
    OpenLink();
    // A second Open fails with FsuipcAlreadyOpen but leaves the existing link open.
    EXPECT_FALSE(FsuipcClient::Open(&error));
    EXPECT_EQ(error, FsuipcAlreadyOpen);
    EXPECT_TRUE(FsuipcClient::IsOpen());

    EXPECT_TRUE(FsuipcClient::Close(&error));
    EXPECT_EQ(error, FsuipcOk);
    // Closing a closed link still returns true. After that, Process reports FsuipcNotOpen.
    EXPECT_TRUE(FsuipcClient::Close(&error)); // again: nothing to do
    EXPECT_FALSE(FsuipcClient::Process(&error));
    EXPECT_EQ(error, FsuipcNotOpen);
    OpenLink(); // and open again
}

// A failingTries of -1 makes every try fail, as the last case shows by using all 9 tries.
struct TryCase {
    int failingTries;
    FsuipcFakeFailure how;
    bool ok;
    FsuipcError expected;
    int tries;
};

// Each failed try is followed by 100 ms and another, up to 9 tries in all.
TEST_F(FsuipcClientTest, FailedTriesAreRepeatedUpToNineTimes) {
    // Worked case: 8 wrong answers and then a good one give 9 tries, 8 pauses and success. 9
    // failures give up with the error of the last failure's kind.
    const TryCase cases[] = {
        {1, FsuipcFakeFailure::NoAnswer, true, FsuipcOk, 2},
        {8, FsuipcFakeFailure::WrongAnswer, true, FsuipcOk, 9},
        {9, FsuipcFakeFailure::NoAnswer, false, FsuipcSendFailed, 9},
        {-1, FsuipcFakeFailure::WrongAnswer, false, FsuipcBadAnswer, 9},
    };
    for (const TryCase& c : cases) {
        SCOPED_TRACE(c.failingTries);
        FsuipcFakeReset();
        pauses_.clear();
        FsuipcFakeSetValue(0x0238, 1, 12);
        OpenLink();
        FsuipcFakeFailTries(c.failingTries, c.how);

        std::uint8_t hour = 99;
        FsuipcError error = FsuipcOk;
        ASSERT_TRUE(FsuipcClient::Read(0x0238, 1, &hour, nullptr));
        EXPECT_EQ(FsuipcClient::Process(&error), c.ok);
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(hour, c.ok ? 12 : 99) << "a failed exchange leaves the destination alone";
        EXPECT_EQ(FsuipcFakeTryCount(), c.tries);
        // There is one 100 ms pause between tries and none after the last, so 9 tries give 8
        // pauses.
        EXPECT_EQ(pauses_, std::vector<std::uint32_t>(c.tries - 1, 100));
        // The simulator logs the read only when an exchange succeeded.
        EXPECT_EQ(FsuipcFakeLog().size(), c.ok ? 1u : 0u);

        // The failed exchange's requests are gone: the next one sends nothing.
        FsuipcFakeFailTries(0);
        // The try count does not move, so nothing was sent: the failed exchange cleared its queue.
        EXPECT_TRUE(FsuipcClient::Process(&error));
        EXPECT_EQ(FsuipcFakeTryCount(), c.tries);
    }
}

TEST_F(FsuipcClientTest, SimulatorGoneWhileOpenFailsEachExchange) {
    OpenLink();
    FsuipcFakeSetServerPresent(false);
    std::uint16_t v = 0;
    FsuipcError error = FsuipcOk;
    ASSERT_TRUE(FsuipcClient::Read(0x3308, 2, &v, nullptr));
    EXPECT_FALSE(FsuipcClient::Process(&error));
    EXPECT_EQ(error, FsuipcSendFailed);
    // A failed send leaves a non-zero system error code for the caller to inspect.
    EXPECT_NE(FsuipcClient::LastSystemError(), 0u);
    EXPECT_TRUE(FsuipcClient::IsOpen()); // closing is the caller's choice
}

// The block holds as many one-byte reads as fit with their headers; each comes back.
TEST_F(FsuipcClientTest, FullBlockOfReadsComesBackAndOneMoreIsRefused) {
    // Each offset gets the byte i*7+1 (mod 256), so reads returned at the wrong offset would show.
    std::vector<unsigned char> pattern(kFsuipcMaxReads);
    for (std::uint32_t i = 0; i < kFsuipcMaxReads; ++i)
        pattern[i] = static_cast<unsigned char>(i * 7 + 1);
    FsuipcFakeSetBytes(0x4000, pattern.data(), kFsuipcMaxReads);
    OpenLink();

    // There is one extra slot for the refused read; it must stay 0.
    std::vector<unsigned char> got(kFsuipcMaxReads + 1, 0);
    FsuipcError error = FsuipcOk;
    for (std::uint32_t i = 0; i < kFsuipcMaxReads; ++i)
        ASSERT_TRUE(FsuipcClient::Read(0x4000 + i, 1, &got[i], &error)) << i;
    // The read one past kFsuipcMaxReads fails with FsuipcTooLarge, and the reads already queued
    // stay queued for Process.
    EXPECT_FALSE(FsuipcClient::Read(0x4000, 1, &got[kFsuipcMaxReads], &error));
    EXPECT_EQ(error, FsuipcTooLarge);
    ASSERT_TRUE(FsuipcClient::Process(&error));
    EXPECT_EQ(std::vector<unsigned char>(got.begin(), got.end() - 1), pattern);
    // The refused read was never queued, so its slot was never written.
    EXPECT_EQ(got.back(), 0);
}

} // namespace
