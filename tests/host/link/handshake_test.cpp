// The handshake over a real pseudo-terminal against the panel emulator.
#include "handshake.h"
#include "link_fixture.h"
#include "link_threads.h"
#include "panel_emulator.h"
#include "serial_fake.h"

#include <gtest/gtest.h>

namespace {

using Clock = std::chrono::steady_clock;

// TearDown stops the link threads first, then closes the port, stops the emulator and drops the
// port mapping.
class Handshake : public ::testing::Test {
  protected:
    void TearDown() override {
        StopLinkThreads(link);
        link.panelPort.Close();
        panel.Stop();
        SerialClearPortMap();
    }
    // Starts the panel with config and connects; returns ConnectPanel's result.
    bool Connect(PanelEmuConfig config) {
        panel.SetConfig(config);
        if (!panel.Start())
            return false;
        // Maps the name COM4 to the emulator's pseudo-terminal, so ConnectPanel's "\\\\.\\COM4"
        // opens the emulator.
        SerialMapPort("COM4", panel.DevicePath().c_str());
        // A negative interval makes the poll thread queue one poll and end, so no stream of polls
        // mixes with the handshake frames.
        link.pollInterval = -1;
        Clock::time_point before = Clock::now();
        bool found = ConnectPanel("\\\\.\\COM4", link);
        // Only ConnectPanel is timed, for the test of a panel that is silent on reset.
        elapsed = Clock::now() - before;
        return found;
    }
    std::vector<std::string> PanelSaw() {
        std::vector<std::string> texts;
        for (const ReceivedFrame& f : panel.Frames())
            texts.push_back(f.record.text);
        return texts;
    }

    PanelEmulator panel;
    LinkContext link{kHubRxSlots, kHubTxSlots};
    Clock::duration elapsed{};
};

TEST_F(Handshake, PanelThatAnswersIsIdentified) {
    PanelEmuConfig config;
    config.type = "Tarvk";
    config.version = "2.10";
    ASSERT_TRUE(Connect(config));
    EXPECT_STREQ(link.panelType, "Tarvk");
    EXPECT_STREQ(link.panelVersion, "2.10");
    // These are the frames the panel received, in order: reset, connect, type query, version
    // query.
    EXPECT_EQ(PanelSaw(), (std::vector<std::string>{"CMDRST", "CMDCON", "CMDFUN", "CMDVER"}));
    EXPECT_TRUE(link.panelPort.IsOpen());
}

// Every case must fail, and must leave the port closed and no thread joinable.
TEST_F(Handshake, FailuresCloseThePortAndJoinTheThreads) {
    struct Case {
        const char* name;
        std::string connectAnswer;
        std::set<std::string> silentOn;
    } cases[] = {
        {"connect payload with a seventh character", "CMDCONX", {}},
        {"connect answered with another word", "CMDCOM", {}},
        {"silent on connect", "CMDCON", {"CMDCON"}},
        {"silent on the type", "CMDCON", {"CMDFUN"}},
        {"silent on the version", "CMDCON", {"CMDVER"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelEmuConfig config;
        config.connectAnswer = c.connectAnswer;
        config.silentOn = c.silentOn;
        // Cleared before each attempt so every connect starts like the first.
        link.stopLinks = false;
        EXPECT_FALSE(Connect(config));
        EXPECT_FALSE(link.panelPort.IsOpen());
        for (std::thread& t : link.threads)
            EXPECT_FALSE(t.joinable());
        // Stopped so that the next Connect starts the emulator afresh with the next case's config.
        panel.Stop();
    }
}

// The type is not set here, so it comes from the default config.
TEST_F(Handshake, PanelSilentOnResetIsFoundAboutOneSecondLater) {
    PanelEmuConfig config;
    config.silentOn = {"CMDRST"};
    ASSERT_TRUE(Connect(config));
    EXPECT_GE(elapsed, std::chrono::milliseconds(950));
    EXPECT_STREQ(link.panelType, "Tarvk");
}

TEST_F(Handshake, EmptyTypeIsAnAnswerToo) {
    PanelEmuConfig config;
    config.type = "";
    ASSERT_TRUE(Connect(config));
    EXPECT_STREQ(link.panelType, "");
}

TEST_F(Handshake, PortThatIsMissingOrAlreadyOpenFailsWithoutThreads) {
    // COM55 has no mapping, so the open fails before any thread starts.
    EXPECT_FALSE(ConnectPanel("\\\\.\\COM55", link));
    for (std::thread& t : link.threads)
        EXPECT_FALSE(t.joinable());
    ASSERT_TRUE(Connect(PanelEmuConfig{}));
    EXPECT_FALSE(ConnectPanel("\\\\.\\COM4", link)) << "the port is open already";
}

// A stale reply already in cmdReply is taken by the next wait even though the panel stays silent.
// The payload is what follows "CMD", so "CMDLATE" gives "LATE". The second wait finds nothing,
// because the stale reply has been taken and the panel is still silent.
TEST_F(Handshake, LateAnswerSatisfiesTheNextWait) {
    ASSERT_TRUE(Connect(PanelEmuConfig{}));
    {
        std::lock_guard<std::mutex> guard(link.cmdReplyLock);
        std::snprintf(link.cmdReply, sizeof link.cmdReply, "CMDLATE");
    }
    PanelEmuConfig silent;
    silent.silentOn = {"CMDVER"};
    panel.SetConfig(silent);
    char payload[8] = {};
    EXPECT_TRUE(SendCommandAndWait(link, "CMDVER", payload));
    EXPECT_STREQ(payload, "LATE");
    EXPECT_FALSE(SendCommandAndWait(link, "CMDVER", payload)) << "nothing left to take";
}

} // namespace
