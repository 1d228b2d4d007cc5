// The link-echo session: handshake, echoes, goodbye.
#include "echo_session.h"

#include "panel_waits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// Works on a copy taken from Frames, so frames arriving during the loop are not seen.
std::vector<std::string> TextsFrom(PanelEmulator& panel, std::size_t from) {
    std::vector<std::string> texts;
    std::vector<ReceivedFrame> frames = panel.Frames();
    for (std::size_t i = from; i < frames.size(); ++i)
        texts.push_back(frames[i].record.text);
    return texts;
}

} // namespace

PanelEmuConfig EchoSessionPanel() {
    PanelEmuConfig config;
    config.type = "Tarvk";
    config.version = "2.1";
    return config;
}

void ExpectEchoSession(PanelEmulator& panel, Process& echo) {
    // Waiting for "echoing" first ensures the handshake records have all been sent before the four
    // are compared in order.
    ASSERT_TRUE(echo.WaitForOutput("link-echo: echoing", kEventTimeoutMs)) << Describe(echo);
    EXPECT_NE(FindLine(echo.Output(), "link-echo: panel type=Tarvk version=2.1"), "")
        << Describe(echo);
    EXPECT_EQ(TextsFrom(panel, 0),
              (std::vector<std::string>{"CMDRST", "CMDCON", "CMDFUN", "CMDVER"}));

    // The link keeps the order, so an answer to the display or command record would come
    // before the last echo.
    std::size_t from = panel.Frames().size();
    // Only three of the five come back; DSPXY and CMDZZ produce no echo.
    for (const char* text : {"APMAPMON", "HDG123", "DSPXY", "CMDZZ", "ALT350"})
        panel.Send(text);
    // last is the index of the ALT350 frame, and the goodbye check later looks only at frames
    // after it.
    int last = WaitForFrame(panel, "ALT350", kEventTimeoutMs, from);
    ASSERT_GE(last, 0) << "frames: " << FrameTexts(panel) << Describe(echo);
    EXPECT_EQ(TextsFrom(panel, from), (std::vector<std::string>{"APMAPMON", "HDG123", "ALT350"}));
    std::vector<ReceivedFrame> frames = panel.Frames();
    EXPECT_EQ(std::memcmp(frames[from].bytes, "APMAPMON", 8), 0);
    // A text shorter than eight bytes arrives zero-padded to eight.
    EXPECT_EQ(std::memcmp(frames[from + 1].bytes, "HDG123\0\0", 8), 0);

    // Closing stdin ends the session: link-echo then sends CMDRST after the last echo, reports
    // three echoed records and exits with 0.
    echo.CloseStdin();
    ASSERT_TRUE(echo.WaitForOutput("link-echo: port closed", kEventTimeoutMs)) << Describe(echo);
    EXPECT_NE(FindLine(echo.Output(), "echoed 3 records"), "") << Describe(echo);
    EXPECT_EQ(TextsFrom(panel, static_cast<std::size_t>(last) + 1),
              (std::vector<std::string>{"CMDRST"}))
        << "frames: " << FrameTexts(panel);
    int code = -1;
    EXPECT_TRUE(echo.WaitForExit(kEventTimeoutMs, &code)) << Describe(echo);
    EXPECT_EQ(code, 0) << Describe(echo);
}
