// The Windows build's serial port and link core under Wine, on a COM port that the prefix
// maps to a pseudo-terminal with an in-process panel emulator on its other end.
#include "echo_session.h"
#include "wine_test.h"

#include <string>

using namespace e2e;

namespace {

class LinkWineTest : public WineTest {};

TEST_F(LinkWineTest, LinkEchoHandshakeEchoesAndGoodbye) {
    PanelEmulator panel(EchoSessionPanel());
    ASSERT_TRUE(panel.Start());
    int com = MapPanelPort(panel);
    ASSERT_NE(com, 0);
    WindowsRun run;
    run.args = {"COM" + std::to_string(com)};
    run.stdinPipe = true;
    Process& echo = StartWindows("link-echo.exe", run);
    ExpectEchoSession(panel, echo);
}

// The Windows serial backend's own cases, run on a mapped port: open and settings,
// a non-blocking read on an idle line, a frame both ways, the error codes.
TEST_F(LinkWineTest, SerialBackendOnAMappedPort) {
    PanelEmulator panel;
    ASSERT_TRUE(panel.Start());
    int com = MapPanelPort(panel);
    ASSERT_NE(com, 0);
    WindowsRun run;
    run.env["KSV2_E2E_COM_PORT"] = "COM" + std::to_string(com);
    Process& tests = StartWindows("serial_win32_tests.exe", run);
    EXPECT_EQ(WaitForExitCode(tests), 0) << Describe(tests);
    EXPECT_NE(FindLine(tests.Output(), "[  PASSED  ]"), "") << Describe(tests);
    EXPECT_EQ(FindLine(tests.Output(), "[  SKIPPED ]"), "") << Describe(tests);
    // Windows answers a second open of a held port with 5; Wine opens the port again.
    std::string secondOpen = FindLine(tests.Output(), "second open of a held port");
    RecordProperty("WineSecondOpen", secondOpen);
    EXPECT_EQ(secondOpen, "second open of a held port: code 0") << Describe(tests);
}

} // namespace
