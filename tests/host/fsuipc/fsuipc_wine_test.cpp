// The Windows build under Wine: the Windows FsuipcClient (fsuipc_win32_tests.exe) against
// sim-standin, and the stand-in's own windows, commands and input log.
#include "standin_session.h"

#include <string>

using namespace e2e;

namespace {

// One Windows program holds every client-side suite; each case here runs it under Wine with a
// gtest filter that picks the suite fitting how the simulator is set up.
constexpr char kClientTests[] = "fsuipc_win32_tests.exe";

class FsuipcWineTest : public StandinWineTest {
  protected:
    // Runs the Windows client's cases matching filter with the stand-in set up as setup
    // (empty: no stand-in); expects them all to run and pass.
    void RunClient(const std::string& filter, const std::string& setup) {
        WindowsRun run;
        run.args = {"--gtest_filter=" + filter};
        if (!setup.empty())
            run.env["KSV2_E2E_STANDIN"] = setup;
        run.env["KSV2_E2E_FSUIPC_VERSION"] = "0x37100000";
        run.env["KSV2_E2E_SIM_VERSION"] = "7";
        Process& client = StartWindows(kClientTests, run);
        EXPECT_EQ(WaitForExitCode(client), 0) << Describe(client);
        // Exit code 0 alone is not enough: a case whose environment does not match skips and still
        // exits 0, so a PASSED line is required and any SKIPPED line counts as failure.
        EXPECT_NE(FindLine(client.Output(), "[  PASSED  ]"), "") << Describe(client);
        EXPECT_EQ(FindLine(client.Output(), "[  SKIPPED ]"), "") << Describe(client);
    }
};

TEST_F(FsuipcWineTest, OpenFailsCleanlyWithoutStandIn) {
    RunClient("FsuipcWin32Test.*", "");
}

TEST_F(FsuipcWineTest, ClientReadsAndWritesTheStandIn) {
    // These arguments match the version words the client is told to expect.
    StartStandin({"--fsuipc-version", "0x37100000", "--sim-version", "7"});
    RunClient("FsuipcWin32StandinTest.*", "serve");

    EXPECT_EQ(Command("get 0x0BE8 4", "value"), "value 0x0BE8 16383");
    // The client's pattern is i*13+5, so its first four bytes are 5, 18, 31 and 44, printed as
    // 05121F2C.
    EXPECT_EQ(Command("getbytes 0x5000 4", "bytes"), "bytes 0x5000 05121F2C");
    const std::string out = Output();
    // Data is logged in little-endian byte order: 0x37100000 shows as 00001037, sim version 7 in
    // two bytes as 0700, and 16383 (0x3FFF) as FF3F0000.
    EXPECT_NE(FindLine(out, "fsuipc read 0x3304 4 data=00001037"), "") << out;
    EXPECT_NE(FindLine(out, "fsuipc read 0x3308 2 data=0700"), "") << out;
    EXPECT_NE(FindLine(out, "fsuipc write 0x0BE8 4 data=FF3F0000"), "") << out;
    EXPECT_TRUE(Quit()) << out;
}

// A simulator that answers with anything but success is asked 9 times, then given up.
TEST_F(FsuipcWineTest, RefusedExchangeIsTriedNineTimes) {
    StartStandin();
    EXPECT_EQ(Command("server off", "ok"), "ok server off");
    RunClient("FsuipcWin32RefusedTest.*", "refuse");
    // Lines are counted over the whole output, and the client's refusing case calls Process once,
    // so all nine refusals come from that one exchange.
    EXPECT_EQ(CountLines("fsuipc refused"), 9) << Output();
    EXPECT_TRUE(Quit());
}

class SimStandinWineTest : public StandinWineTest {};

TEST_F(SimStandinWineTest, PanelWindowsFollowCommands) {
    // The title and size set here are checked later on the FS98MAIN line that "list" prints.
    StartStandin({"--title", "Flight Deck", "--size", "900", "700"});
    const std::string child = Command("child \"Radio Stack\" 400 300 20 30", "window");
    EXPECT_NE(child.find("\"Radio Stack\""), std::string::npos) << child;
    EXPECT_NE(child.find("class=FS98CHILD width=400 height=300"), std::string::npos) << child;
    const std::string floating = Command("float \"Overhead\" 800 600", "window");
    EXPECT_NE(floating.find("class=FS98FLOAT width=800 height=600"), std::string::npos) << floating;
    // A second floating panel with the same caption is refused; Command also returns lines that
    // start with "error", and rfind at 0 checks that prefix.
    EXPECT_EQ(Command("float \"Overhead\" 10 10", "window").rfind("error", 0), 0u);

    const std::string resized = Command("resize \"Overhead\" 1000 600", "window");
    EXPECT_NE(resized.find("width=1000 height=600"), std::string::npos) << resized;
    // Three windows: the main one, the child and the floating panel.
    EXPECT_EQ(Command("list", "listed"), "listed 3");
    const std::string main = FindLine(Output(), "class=FS98MAIN");
    EXPECT_NE(main.find("\"Flight Deck\""), std::string::npos) << main;
    EXPECT_NE(main.find("width=900 height=700"), std::string::npos) << main;

    EXPECT_EQ(Command("close \"Radio Stack\"", "closed"), "closed \"Radio Stack\"");
    // Closing a caption that no longer exists answers with an error.
    EXPECT_EQ(Command("close \"Radio Stack\"", "closed").rfind("error", 0), 0u);
    EXPECT_EQ(Command("list", "listed"), "listed 2");
    EXPECT_EQ(Command("front \"Overhead\"", "front"), "front \"Overhead\"");
    EXPECT_EQ(Command("set 0x0BE8 2 -1", "ok"), "ok set 0x0BE8");
    EXPECT_EQ(Command("get 0x0BE8 4", "value"), "value 0x0BE8 65535");
    EXPECT_EQ(Command("echo marker 1", "echo"), "echo marker 1");
    EXPECT_EQ(Command("bogus", "error"), "error unknown command: bogus");
    EXPECT_TRUE(Quit()) << Output();
    EXPECT_EQ(CountLines("bye"), 1);
}

// A key stroke and a click from another program reach the panel in front, and are logged
// with its caption and client coordinates.
TEST_F(SimStandinWineTest, InputReachingAPanelIsLogged) {
    StartStandin();
    // The panel is 800 by 600, which the client checks through its client size, placed at 150,
    // 100.
    Command("float \"Overhead\" 800 600 150 100", "window");
    ASSERT_EQ(Command("front \"Overhead\"", "front"), "front \"Overhead\"");
    // Only lines written after this point are searched below, so earlier command answers cannot
    // match.
    const std::size_t mark = Output().size();

    WindowsRun run;
    run.args = {"--gtest_filter=StandinInputTest.*"};
    run.env["KSV2_E2E_STANDIN"] = "input";
    Process& client = StartWindows(kClientTests, run);
    EXPECT_EQ(WaitForExitCode(client), 0) << Describe(client);

    EXPECT_EQ(WaitForLine("key down", mark), "key down vk=0x41 scan=0x1E ext=0 window=\"Overhead\"")
        << Output();
    EXPECT_EQ(WaitForLine("key up", mark), "key up vk=0x41 scan=0x1E ext=0 window=\"Overhead\"");
    // x=200 y=150 is the client point the client aimed at, which holds only because it rounds its
    // absolute coordinates up.
    EXPECT_EQ(WaitForLine("mouse lbuttondown", mark),
              "mouse lbuttondown x=200 y=150 window=\"Overhead\"")
        << Output();
    EXPECT_EQ(WaitForLine("mouse lbuttonup", mark),
              "mouse lbuttonup x=200 y=150 window=\"Overhead\"");
    EXPECT_TRUE(Quit());
}

} // namespace
