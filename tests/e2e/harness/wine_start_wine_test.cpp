// Starting Windows programs where the machine misbehaves: a start that dies in Wine's loader
// before the program ran is made again (the harness's StartWindows and cmake/wine-run, with
// a stand-in for wine that fails as the loader does), and nothing else is; no start of a
// Windows program sees TMPDIR (Debian 13's Wine aborts at start whenever it is set); and on
// a machine that refuses the fixed address layout (refuse-fixed-layout, a seccomp filter as
// a container's default profile has) a test session and cmake/wine-run still come up, pass,
// and say once that the layout is random.
#include "standin_script.h"
#include "wine_start.h"
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef KSV2_REFUSE_FIXED_LAYOUT
#define KSV2_REFUSE_FIXED_LAYOUT "refuse-fixed-layout"
#endif
#ifndef KSV2_WINE_RUN_TOOL
#define KSV2_WINE_RUN_TOOL "cmake/wine-run"
#endif

namespace {

const char kLoaderLine[] =
    "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018";
const char kStandIn[] = "wine-standin";

// How the stand-in for wine misbehaves, how often, and what must follow.
struct StartCase {
    const char* name;
    std::string misbehaviour; // shell lines run while the count is not reached
    int times;                // how many starts misbehave
    int runs;                 // how many times wine was started in all
    bool passes;              // the program ends with exit code 0
    int restarts;             // the lines the restart log holds
};

const StartCase kCases[] = {
    // The loader's fault, before anything was printed: started again, and the program runs.
    {"loader fault once", std::string("echo '") + kLoaderLine + "' >&2\nexit 1\n", 1, 2, true, 1},
    // Every start fails so: the starts are bounded, and the failure is the program's.
    {"loader fault always", std::string("echo '") + kLoaderLine + "' >&2\nexit 1\n", 99,
     e2e::kWineStarts, false, e2e::kWineStarts - 1},
    // The program printed something first: it ran, so its end is its own.
    {"printed, then the loader's line",
     std::string("echo 'started'\necho '") + kLoaderLine + "' >&2\nexit 1\n", 1, 1, false, 0},
    // Any other message of Wine's: not the loader's fault.
    {"another fault", "echo 'wine: could not load kernel32.dll, status c0000135' >&2\nexit 1\n", 1,
     1, false, 0},
};

// Occurrences of text in haystack.
int Count(const std::string& haystack, const std::string& text) {
    int n = 0;
    for (auto at = haystack.find(text); at != std::string::npos; at = haystack.find(text, at + 1))
        ++n;
    return n;
}

class WineStart : public e2e::WineTest {
  protected:
    void TearDown() override {
        ::unsetenv("KSV2_WINE");
        ::unsetenv("KSV2_WINE_RESTART_LOG");
        e2e::WineTest::TearDown();
    }

    // Sets the stand-in for wine up for the case (with a fresh count) and a restart log.
    void UseWineStandIn(const StartCase& c) {
        ::unlink(Scratch().Path(std::string(kStandIn) + ".count").c_str());
        std::string standIn =
            e2e::WriteStandIn(Scratch(), kStandIn, c.misbehaviour, c.times, "wine");
        ASSERT_FALSE(standIn.empty());
        ::setenv("KSV2_WINE", standIn.c_str(), 1);
        ::unlink(RestartLog().c_str());
        ::setenv("KSV2_WINE_RESTART_LOG", RestartLog().c_str(), 1);
    }
    std::string RestartLog() { return Scratch().Path("restarts.log"); }

    // A program of the host started by the test: its temporary files (cmake/wine-run's
    // logs of a failed program) in the scratch folder, and the layout note not yet said.
    e2e::ProcessLaunch Launch(std::vector<std::string> argv) {
        e2e::ProcessLaunch launch;
        launch.argv = std::move(argv);
        launch.env["TMPDIR"] = Scratch().Path();
        launch.env["KSV2_WINE_LAYOUT_NOTED"] = "";
        return launch;
    }
};

TEST_F(WineStart, ALoaderFaultBeforeTheProgramPrintedIsStartedAgain) {
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.name);
        UseWineStandIn(c);
        // desktop-hold.exe checks that the session's desktop answers and ends.
        e2e::Process& program = StartWindows("desktop-hold.exe", {});
        EXPECT_EQ(WaitForExitCode(program, kSlowTimeoutMs) == 0, c.passes) << Describe(program);
        if (c.passes) {
            EXPECT_NE(program.Output().find("desktop up"), std::string::npos) << Describe(program);
        }
        EXPECT_EQ(e2e::StandInRuns(Scratch(), kStandIn), c.runs);
        const std::string restarts = Scratch().ReadFile("restarts.log");
        EXPECT_EQ(Count(restarts, std::string("desktop-hold.exe: ") + kLoaderLine), c.restarts)
            << restarts;
    }
}

TEST_F(WineStart, WineRunStartsAProgramAgainOnlyAfterALoaderFault) {
    for (const StartCase& c : {kCases[0], kCases[2]}) {
        SCOPED_TRACE(c.name);
        UseWineStandIn(c);
        e2e::Process& run = StartProgram(
            Launch({KSV2_WINE_RUN_TOOL, "--desktop", e2e::Win32Binary("desktop-hold.exe"),
                    e2e::Win32Binary("desktop-hold.exe")}),
            "wine-run");
        EXPECT_EQ(WaitForExitCode(run, kSlowTimeoutMs) == 0, c.passes) << Describe(run);
        EXPECT_EQ(e2e::StandInRuns(Scratch(), kStandIn), c.runs);
        EXPECT_EQ(Count(run.Errors(), "died in Wine's loader before it ran"), c.restarts)
            << Describe(run);
        EXPECT_EQ(Count(Scratch().ReadFile("restarts.log"), kLoaderLine), c.restarts);
    }
}

// With TMPDIR set where they are started from, the harness and cmake/wine-run start a Windows
// program (each start of it, and Wine's programs that bring its prefix up) without TMPDIR,
// while wine-run's own logs still go where TMPDIR says.
TEST_F(WineStart, AWindowsProgramNeverSeesTmpdir) {
    const e2e::ScopedTmpdir tmpdir(Scratch().Path());
    UseWineStandIn(kCases[0]); // a loader fault, then the program runs: two starts
    e2e::Process& program = StartWindows("desktop-hold.exe", {});
    EXPECT_EQ(WaitForExitCode(program, kSlowTimeoutMs), 0) << Describe(program);
    EXPECT_EQ(e2e::StandInTmpdirs(Scratch(), kStandIn), std::vector<std::string>(2, "no TMPDIR"));

    UseWineStandIn(kCases[2]); // the program fails: wine-run keeps its logs and names them
    e2e::Process& run =
        StartProgram(Launch({KSV2_WINE_RUN_TOOL, "--desktop", e2e::Win32Binary("desktop-hold.exe"),
                             e2e::Win32Binary("desktop-hold.exe")}),
                     "wine-run");
    EXPECT_EQ(WaitForExitCode(run, kSlowTimeoutMs), 1) << Describe(run);
    EXPECT_EQ(e2e::StandInTmpdirs(Scratch(), kStandIn), std::vector<std::string>{"no TMPDIR"});
    EXPECT_NE(run.Errors().find("are in " + Scratch().Path("ksv2-wine-run-")), std::string::npos)
        << Describe(run);
}

// A test of its own and, under the filter below, the session that must come up there.
TEST_F(WineStart, AWindowsProgramRunsInTheSession) {
    e2e::Process& program = StartWindows("desktop-hold.exe", {});
    EXPECT_EQ(WaitForExitCode(program, kSlowTimeoutMs), 0) << Describe(program);
    EXPECT_NE(program.Output().find("desktop up"), std::string::npos) << Describe(program);
}

TEST_F(WineStart, WithTheFixedLayoutRefusedASessionAndWineRunComeUpAndSaySoOnce) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    e2e::Process& session =
        StartProgram(Launch({KSV2_REFUSE_FIXED_LAYOUT, self,
                             "--gtest_filter=WineStart.AWindowsProgramRunsInTheSession"}),
                     "session");
    e2e::Process& run = StartProgram(
        Launch({KSV2_REFUSE_FIXED_LAYOUT, KSV2_WINE_RUN_TOOL, "--desktop",
                e2e::Win32Binary("desktop-hold.exe"), e2e::Win32Binary("desktop-hold.exe")}),
        "wine-run");
    EXPECT_EQ(WaitForExitCode(session, 2 * kSlowTimeoutMs), 0) << Describe(session);
    EXPECT_NE(session.Output().find("[  PASSED  ] 1 test"), std::string::npos) << Describe(session);
    EXPECT_EQ(Count(session.Output(), "start with a random address layout"), 1)
        << Describe(session);
    EXPECT_EQ(WaitForExitCode(run, 2 * kSlowTimeoutMs), 0) << Describe(run);
    EXPECT_NE(run.Output().find("desktop up"), std::string::npos) << Describe(run);
    EXPECT_EQ(Count(run.Errors(), "refuses the fixed address layout"), 1) << Describe(run);
}

} // namespace
