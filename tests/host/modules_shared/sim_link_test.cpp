// The simulator link on the in-memory simulator: one exchange per value, the start-up with
// its version check, the simulator-version read and the control sender, with the pauses
// they take (recorded through the in-memory desktop's log).
#include "sim_link.h"

#include "desktop_fake.h"
#include "fsuipc_fake.h"
#include "ui_fake.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr char kCaption[] = "Kestov/Tarvik";
// The pauses the modules give after a control: the Tarvik modules 1 ms, the others none.
constexpr std::uint32_t kOneMsPause = 1;
constexpr std::uint32_t kNoPause = 0;

std::vector<std::string> Pauses() {
    return FakeDesktopLog(kFakePause);
}

class SimLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeDesktopReset(); // records pauses, so nothing here waits
        FsuipcFakeReset();
        UiFakeReset();
        FakeWindowSetup setup;
        setup.className = "FS98MAIN";
        setup.caption = "Flight Simulator";
        sim_ = FakeDesktopCreateWindow(setup);
        std::memset(&request_, 0, sizeof request_);
    }
    void TearDown() override {
        FsuipcClient::Close(nullptr);
        FakeDesktopStopRecordingPauses();
    }

    void OpenLink() {
        FsuipcFakeSetValue(kFsuipcVersionOffset, 4, 0x37000000);
        ASSERT_TRUE(SimLinkStart(sim_, linkOpen_, request_, kCaption));
        FsuipcFakeClearLog();
        FakeDesktopClearLog();
    }

    DesktopWindow sim_ = nullptr;
    bool linkOpen_ = false;
    FsuipcRequest request_;
};

// ---- the access pattern ----

TEST_F(SimLinkTest, EveryValueIsOneRequestInOneExchange) {
    OpenLink();
    FsuipcFakeSetValue(0x0BE0, 4, 16383);
    FsuipcFakeSetValue(0x0BC0, 2, 0xFFD3); // -45
    const int tries = FsuipcFakeTryCount();

    ASSERT_TRUE(SimRead(request_, 0x0BE0, 4));
    EXPECT_EQ(SimRequestU32(request_), 16383u);
    EXPECT_EQ(request_.offset, 0x0BE0);
    EXPECT_EQ(request_.size, 4u);
    EXPECT_EQ(request_.result, FsuipcOk);
    ASSERT_TRUE(SimRead(request_, 0x0BC0, 2));
    EXPECT_EQ(SimRequestS16(request_), -45);
    const std::int32_t gearDown = 16383;
    ASSERT_TRUE(SimWrite(request_, 0x0BE8, 4, &gearDown));

    EXPECT_EQ(FsuipcFakeTryCount(), tries + 3);
    const auto log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_FALSE(log[0].write);
    EXPECT_EQ(log[0].offset, 0x0BE0u);
    EXPECT_EQ(log[0].size, 4u);
    EXPECT_EQ(log[1].offset, 0x0BC0u);
    EXPECT_EQ(log[1].size, 2u);
    EXPECT_TRUE(log[2].write);
    EXPECT_EQ(log[2].offset, 0x0BE8u);
    EXPECT_EQ(log[2].Value(), 16383u);
    EXPECT_EQ(FsuipcFakeGetValue(0x0BE8, 4), 16383u);
}

// A failed exchange is told by the result; the request's bytes stay as they were.
TEST_F(SimLinkTest, FailedOrImpossibleAccessesTellSo) {
    request_.data[0] = 0x5A;
    EXPECT_FALSE(SimRead(request_, 0x0BE0, 4)); // link not open
    EXPECT_EQ(request_.result, FsuipcNotOpen);
    EXPECT_EQ(request_.data[0], 0x5A);

    OpenLink();
    request_.data[0] = 0x5A;
    FsuipcFakeFailTries(-1);
    EXPECT_FALSE(SimRead(request_, 0x0BE0, 4));
    EXPECT_EQ(request_.result, FsuipcSendFailed);
    EXPECT_EQ(request_.data[0], 0x5A);

    FsuipcFakeFailTries(0);
    const unsigned char big[40] = {};
    const int tries = FsuipcFakeTryCount();
    EXPECT_FALSE(SimRead(request_, 0x0BE0, 0));
    EXPECT_FALSE(SimRead(request_, 0x0BE0, 33));
    EXPECT_FALSE(SimWrite(request_, 0x0BE0, 33, big));
    EXPECT_FALSE(SimWrite(request_, 0x0BE0, 4, nullptr));
    EXPECT_EQ(request_.result, FsuipcBadArgument);
    EXPECT_EQ(FsuipcFakeTryCount(), tries); // nothing reached the simulator
}

// ---- start-up ----

struct VersionCase {
    std::uint32_t word;
    bool accepted;
};

// The high word of the version at 0x3304 decides: 0x36FF.... fails, 0x3700.... passes.
TEST_F(SimLinkTest, VersionCheck) {
    const VersionCase cases[] = {
        {0x36FFFFFF, false}, {0x36FF0000, false}, {0x00000000, false}, {0x37000000, true},
        {0x3700FFFF, true},  {0x37100000, true},  {0x38000000, true},  {0xFFFFFFFF, true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        EXPECT_EQ(FsuipcVersionAccepted(c.word), c.accepted);

        FsuipcFakeReset();
        UiFakeReset();
        FakeDesktopClearLog();
        FsuipcFakeSetValue(kFsuipcVersionOffset, 4, c.word);
        bool open = false;
        EXPECT_EQ(SimLinkStart(sim_, open, request_, kCaption), c.accepted);
        EXPECT_EQ(open, c.accepted);
        EXPECT_EQ(FsuipcClient::IsOpen(), c.accepted); // a rejected link is closed again
        EXPECT_THAT(Pauses(), ElementsAre("pause 100", "pause 100"));
        const auto reads = FsuipcFakeLog();
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].offset, 0x3304u);
        EXPECT_EQ(reads[0].size, 4u);

        const auto boxes = UiFakeMessageBoxes();
        if (c.accepted) {
            EXPECT_THAT(boxes, IsEmpty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Use FSUIPC version 3.7 or later");
            EXPECT_EQ(boxes[0].caption, kCaption);
            EXPECT_EQ(boxes[0].icon, UiIcon::Stop);
            EXPECT_EQ(boxes[0].ownerTemplateId, 0);
        }
        FsuipcClient::Close(nullptr);
    }
}

// A version exchange that fails counts as an old FSUIPC, whatever the request held before.
TEST_F(SimLinkTest, FailedVersionExchangeIsRejected) {
    request_.data[2] = 0x00;
    request_.data[3] = 0x38; // a stale "3.8" from some earlier read
    FsuipcFakeSetValue(kFsuipcVersionOffset, 4, 0x38000000);
    FsuipcFakeFailTries(-1);
    EXPECT_FALSE(SimLinkStart(sim_, linkOpen_, request_, kCaption));
    EXPECT_FALSE(linkOpen_);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    ASSERT_EQ(UiFakeMessageBoxes().size(), 1u);
    EXPECT_EQ(UiFakeMessageBoxes()[0].text, "Use FSUIPC version 3.7 or later");
}

// Without the simulator's window, or with FSUIPC not answering, the start fails silently.
TEST_F(SimLinkTest, NoSimulatorFailsSilently) {
    EXPECT_FALSE(SimLinkStart(nullptr, linkOpen_, request_, kCaption));
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_EQ(FsuipcFakeTryCount(), 0);

    FsuipcFakeSetServerPresent(false);
    linkOpen_ = false;
    EXPECT_FALSE(SimLinkStart(sim_, linkOpen_, request_, kCaption));
    EXPECT_FALSE(linkOpen_);
    EXPECT_FALSE(FsuipcClient::IsOpen());
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
    EXPECT_THAT(Pauses(), IsEmpty());
}

// Once open and accepted, a later start-up neither opens nor checks again: it only pauses,
// even when the simulator's window is gone meanwhile.
TEST_F(SimLinkTest, OpenLinkIsKept) {
    OpenLink();
    FsuipcFakeSetValue(kFsuipcVersionOffset, 4, 0x10000000);
    EXPECT_TRUE(SimLinkStart(nullptr, linkOpen_, request_, kCaption));
    EXPECT_TRUE(linkOpen_);
    EXPECT_THAT(FsuipcFakeLog(), IsEmpty());
    EXPECT_THAT(Pauses(), ElementsAre("pause 100"));
    EXPECT_THAT(UiFakeMessageBoxes(), IsEmpty());
}

// ---- simulator version ----

TEST_F(SimLinkTest, SimVersionIsReadUntilTheSimulatorAnswersIt) {
    OpenLink();
    std::uint16_t version = 0;
    ReadSimVersion(version, request_);
    ReadSimVersion(version, request_);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(FsuipcFakeLog().size(), 2u); // asked again each time it is still 0

    FsuipcFakeFailTries(-1);
    request_.data[0] = 9; // stale bytes are not taken for an answer
    ReadSimVersion(version, request_);
    EXPECT_EQ(version, 0);

    FsuipcFakeFailTries(0);
    FsuipcFakeSetValue(kSimVersionOffset, 2, 7);
    FsuipcFakeClearLog();
    ReadSimVersion(version, request_);
    ReadSimVersion(version, request_);
    EXPECT_EQ(version, 7);
    const auto log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].offset, 0x3308u);
    EXPECT_EQ(log[0].size, 2u);
}

// ---- controls ----

TEST_F(SimLinkTest, ControlIsOneWriteOfControlAndZeroThenThePause) {
    OpenLink();
    request_.offset = 0x1234;
    SendSimControl(65758, kOneMsPause);
    SendSimControl(0x01020304, kNoPause);

    const auto log = FsuipcFakeLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].write);
    EXPECT_EQ(log[0].offset, 0x3110u);
    EXPECT_EQ(log[0].bytes, (std::vector<unsigned char>{0xDE, 0x00, 0x01, 0, 0, 0, 0, 0}));
    EXPECT_EQ(log[1].bytes, (std::vector<unsigned char>{4, 3, 2, 1, 0, 0, 0, 0}));
    EXPECT_THAT(Pauses(), ElementsAre("pause 1")); // the Tarvik pause; none for the Ombrel
    EXPECT_EQ(request_.offset, 0x1234);            // the module's request is not used
}

TEST_F(SimLinkTest, ControlWithTheLinkClosedReachesNothing) {
    SendSimControl(65758, kOneMsPause);
    EXPECT_EQ(FsuipcFakeTryCount(), 0);
    EXPECT_THAT(Pauses(), ElementsAre("pause 1"));
}

} // namespace
