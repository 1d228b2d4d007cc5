// link-echo, host build: the link core on a pseudo-terminal, driven by an in-process panel.
#include "echo_session.h"
#include "process_test.h"

#include <string>

using namespace e2e;

namespace {

class LinkEchoHostTest : public ProcessTest {};

TEST_F(LinkEchoHostTest, HandshakeEchoesAndGoodbye) {
    PanelEmulator panel(EchoSessionPanel());
    ASSERT_TRUE(panel.Start());
    ProcessLaunch launch;
    // The program gets the port name COM5 plus a --map entry that pairs that name with the
    // emulator's pseudo-terminal path.
    launch.argv = {LINK_ECHO_HOST, "COM5", "--map", "COM5=" + panel.DevicePath()};
    launch.stdinPipe = true;
    Process& echo = StartProgram(launch, "link-echo");
    ExpectEchoSession(panel, echo);
}

TEST_F(LinkEchoHostTest, MissingPortEndsWithTheOpenError) {
    ProcessLaunch launch;
    launch.argv = {LINK_ECHO_HOST, "COM99"};
    launch.stdinPipe = true;
    Process& echo = StartProgram(launch, "link-echo");
    EXPECT_EQ(WaitForExitCode(echo), 1) << Describe(echo);
    // The literal doubles each backslash, so the line searched for is: no panel on \\.\COM99 (port
    // error 2).
    EXPECT_NE(FindLine(echo.Output(), "no panel on \\\\.\\COM99 (port error 2)"), "")
        << Describe(echo);
}

} // namespace
