// The four link threads over a real pseudo-terminal, with the panel emulator at the other
// end: frames in pieces, odd bytes, replies on the wire, a vanishing port, the stop.
#include "handshake.h"
#include "link_fixture.h"
#include "link_threads.h"
#include "panel_emulator.h"
#include "serial_fake.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

class PtyLink : public ::testing::Test {
  protected:
    void SetUp() override {
        test_module::Reset();
        ASSERT_TRUE(panel.Start());
        BeforeConnect();
        SerialMapPort("COM7", panel.DevicePath().c_str());
        link.observer = &observer;
        link.pollInterval = -1;
        ASSERT_TRUE(ConnectPanel("\\\\.\\COM7", link));
        link.fpCmd = &test_module::FpCmd;
        link.moduleLoaded = true;
    }
    void TearDown() override {
        StopLinkThreads(link);
        link.panelPort.Close();
        panel.Stop();
        SerialClearPortMap();
    }
    // Runs once the line exists, before the hub opens it.
    virtual void BeforeConnect() {}

    PanelEmulator panel;
    LinkContext link{kHubRxSlots, kHubTxSlots};
    RecordingObserver observer;
};

// The reader thread's steps taken one at a time (StepGate), with a second descriptor of the
// hub's end of the line that shows how many bytes wait there unread. It is opened before
// the hub opens the line for itself alone, and only looked at, never read.
class PtyReaderSteps : public PtyLink {
  protected:
    void BeforeConnect() override {
        line_ = ::open(panel.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(line_, 0);
    }
    void TearDown() override {
        PtyLink::TearDown();
        if (line_ >= 0)
            ::close(line_);
    }
    // The bytes waiting unread at the hub's end.
    int Unread() const {
        int count = -1;
        return ::ioctl(line_, FIONREAD, &count) == 0 ? count : -1;
    }
    // Sends a piece of a frame and lets the reader take one step once it has arrived:
    // the reader reads exactly this piece, however slow the machine.
    void SendPieceAndStep(StepGate& reader, const char* bytes, int count) {
        panel.SendRaw(bytes, static_cast<std::size_t>(count));
        ASSERT_TRUE(WaitUntil([&] { return Unread() == count; })) << "unread: " << Unread();
        ASSERT_TRUE(reader.Step());
        ASSERT_EQ(Unread(), 0) << "the reader took the piece";
    }

    int line_ = -1;
};

TEST_F(PtyReaderSteps, FrameInThreePiecesGivesOneRecord) {
    StepGate reader(link.threads[0].get_id()); // the reader is the first link thread
    ASSERT_TRUE(reader.WaitUntilParked());
    SendPieceAndStep(reader, "GEA", 3);
    SendPieceAndStep(reader, "UP\0", 3);
    EXPECT_TRUE(test_module::Seen().empty());
    panel.SendRaw("\0\0", 2);
    reader.Open();
    ASSERT_TRUE(test_module::WaitForSeen("GEAUP", 5000));
    EXPECT_EQ(test_module::Seen(), std::vector<std::string>{"GEAUP"});
}

TEST_F(PtyLink, AnyBytesGiveDefinedRecords) {
    panel.SendRaw("AB\0CDEFG", 8);
    panel.SendRaw("\x80\xfe\xff\x01\x7f"
                  "ABC",
                  8);
    panel.SendRaw("\0\0\0\0\0\0\0\0", 8);
    panel.Send("NEXT");
    ASSERT_TRUE(test_module::WaitForSeen("NEXT", 5000));
    EXPECT_EQ(test_module::Seen(), (std::vector<std::string>{"AB",
                                                             "\x80\xfe\xff\x01\x7f"
                                                             "ABC",
                                                             "", "NEXT"}));
}

TEST_F(PtyLink, RepliesGoOutAsExactlyEightBytes) {
    test_module::Reset(
        [](PanelRecord* r) { RecordSet(*r, RecordEquals(*r, "APMAP") ? "APMAPMON" : "COMX8888"); });
    std::size_t before = panel.Frames().size();
    panel.Send("APMAP");
    panel.Send("COM1ON");
    int at = panel.WaitForRecord("COMX8888", 5000, before);
    ASSERT_GE(at, 0);
    std::vector<ReceivedFrame> frames = panel.Frames();
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frames[at - 1].bytes), 8), "APMAPMON");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(frames[at].bytes), 8), "COMX8888");

    QueueForPanel(link, "CMDRST");
    at = panel.WaitForRecord("CMDRST", 5000, at + 1);
    ASSERT_GE(at, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(panel.Frames()[at].bytes), 8),
              std::string("CMDRST\0\0", 8));
}

TEST_F(PtyLink, PollRepliesReachThePanelButPollsNeverDo) {
    test_module::Reset([](PanelRecord* r) {
        if (RecordEquals(*r, "DSPALL"))
            RecordSet(*r, "HDG090");
        else
            RecordClear(*r);
    });
    PanelRecord poll;
    RecordSet(poll, "DSPALL");
    RxQueueOp(link, QueuePush, &poll);
    ASSERT_GE(panel.WaitForRecord("HDG090", 5000), 0);
    for (const ReceivedFrame& f : panel.Frames())
        EXPECT_STRNE(f.record.text, "DSPALL");
}

TEST_F(PtyLink, VanishedPortLeavesTheLinkIdleAndTheStopStillQuick) {
    panel.Stop();                 // the line disappears under the open port
    QueueForPanel(link, "GEAUP"); // the writer keeps retrying it
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto before = std::chrono::steady_clock::now();
    StopLinkThreads(link);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

TEST_F(PtyLink, StopEndsAllFourThreadsPromptly) {
    link.pollInterval = 60000;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto before = std::chrono::steady_clock::now();
    StopLinkThreads(link);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
    for (std::thread& t : link.threads)
        EXPECT_FALSE(t.joinable());
}

} // namespace
