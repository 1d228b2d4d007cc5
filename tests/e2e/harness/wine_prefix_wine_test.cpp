// Bringing a Wine prefix up (cmake/wine-prefix up through WinePrefix::Open) when Wine's own
// start-up programs misbehave: a stand-in for wineboot that crashes or stalls stands where
// wineboot runs, and the rest of the start (the server, the desktop) is Wine's own. And
// Wine's programs never see TMPDIR there (Debian 13's Wine aborts at start whenever it is
// set), whether the harness or a shell with TMPDIR set runs the script.
#include "standin_script.h"
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef KSV2_WINE_PREFIX_TOOL
#define KSV2_WINE_PREFIX_TOOL "cmake/wine-prefix"
#endif

namespace {

// A wineboot stand-in (standin_script.h): how it misbehaves and how often.
struct BootCase {
    const char* name;
    const char* misbehaviour; // shell lines run while the count is not reached
    int times;                // how many starts misbehave (99: all of them)
    const char* bootSeconds;  // the bound of one wineboot step
};

const char kCrash[] = "echo 'wine: Unhandled page fault on read access to 0000000000000000 at "
                      "address 000000014000160C (thread 0024), starting debugger...' >&2\n"
                      "exit 5\n";
const char kStall[] = "exec sleep 600\n";
const char kStandIn[] = "wineboot-standin";

// Where the server of a prefix keeps its socket: server-<device>-<inode> (hex) in the folder
// of /tmp that the prefix's file "wineserver" names (/tmp is Wine's temporary folder, as its
// programs never see TMPDIR); empty when the prefix names none.
std::string ServerFolder(const std::string& prefix) {
    std::string name = e2e::ReadWholeFile(prefix + "/wineserver");
    while (!name.empty() && name.back() == '\n')
        name.pop_back();
    struct stat info;
    if (name.empty() || ::stat(prefix.c_str(), &info) != 0)
        return "";
    std::ostringstream folder;
    folder << "/tmp/" << name << "/server-" << std::hex << info.st_dev << '-' << info.st_ino;
    return folder.str();
}

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

class WinePrefixStart : public e2e::WineTest {
  protected:
    // Writes the stand-in into the scratch folder and has the next Open use it.
    void UseBootStandIn(const BootCase& c) {
        std::string standIn =
            e2e::WriteStandIn(Scratch(), kStandIn, c.misbehaviour, c.times, "wineboot");
        ASSERT_FALSE(standIn.empty());
        ::setenv("KSV2_WINEBOOT", standIn.c_str(), 1);
        ::setenv("KSV2_WINE_BOOT_SECONDS", c.bootSeconds, 1);
    }

    void TearDown() override {
        ::unsetenv("KSV2_WINEBOOT");
        ::unsetenv("KSV2_WINE_BOOT_SECONDS");
        e2e::WineTest::TearDown();
    }

    // A prefix of its own beside the session's, on the session's display.
    void Prepare(e2e::WinePrefix* prefix) {
        prefix->SetDisplay(e2e::WineSession::Get().Environment()["DISPLAY"]);
        prefix->SetDesktopHold(e2e::Win32Binary("desktop-hold.exe"));
    }
};

TEST_F(WinePrefixStart, AStartUpProgramThatCrashesOnceIsRunAgainAndTheSessionComesUp) {
    UseBootStandIn({"crash", kCrash, 1, "90"});
    std::string logs = Scratch().Path("logs");
    e2e::WinePrefix prefix;
    Prepare(&prefix);
    std::string error;
    ASSERT_TRUE(prefix.Open(logs, &error)) << error;
    // The second attempt came up with its desktop answering; the first is in the log.
    std::string log = e2e::ReadWholeFile(logs + "/wine-prefix.log");
    EXPECT_NE(log.find("attempt 1 failed: wineboot crashed"), std::string::npos) << log;
    EXPECT_NE(e2e::ReadWholeFile(logs + "/desktop-2.log").find("desktop up"), std::string::npos);
    EXPECT_EQ(e2e::StandInRuns(Scratch(), kStandIn), 2);
    const std::string path = prefix.Path();
    struct stat info;
    EXPECT_EQ(::stat((path + "/system.reg").c_str(), &info), 0);
    prefix.Shutdown();
    EXPECT_NE(::stat(path.c_str(), &info), 0) << path << " was not removed";
}

TEST_F(WinePrefixStart, AStartUpProgramThatAlwaysFailsIsReportedPlainly) {
    const struct {
        BootCase boot;
        const char* said;     // the outcome the message counts
        const char* logLine;  // what each attempt's wineboot log holds
        const char* exitCode; // how each attempt's wineboot ended
        bool endsByItself;    // the stand-in ends itself (else the bound stops it)
    } cases[] = {
        {{"crash", kCrash, 99, "90"},
         "wineboot crashed 3 times",
         "Unhandled page fault",
         "5",
         true},
        {{"stall", kStall, 99, "2"}, "wineboot stalled 3 times", "", "124", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boot.name);
        ::unlink(Scratch().Path(std::string(kStandIn) + ".count").c_str());
        UseBootStandIn(c.boot);
        std::string logs = Scratch().Path(std::string("logs-") + c.boot.name);
        e2e::WinePrefix prefix;
        Prepare(&prefix);
        std::string error;
        ASSERT_FALSE(prefix.Open(logs, &error));
        EXPECT_NE(error.find(std::string("did not come up: ") + c.said + "; logs in " + logs),
                  std::string::npos)
            << error;
        // Three starts of wineboot, each ended as the case says. (A stalling stand-in that a
        // busy machine starts slowly can be stopped before it counts itself: the script's own
        // log is the witness of its starts.)
        const std::string log = e2e::ReadWholeFile(logs + "/wine-prefix.log");
        for (int attempt = 1; attempt <= 3; ++attempt) {
            const std::string ended =
                "attempt " + std::to_string(attempt) + ": wineboot ended with ";
            EXPECT_NE(log.find(ended + c.exitCode + "\n"), std::string::npos) << log;
        }
        if (c.endsByItself) {
            EXPECT_EQ(e2e::StandInRuns(Scratch(), kStandIn), 3);
        } else {
            EXPECT_LE(e2e::StandInRuns(Scratch(), kStandIn), 3);
        }
        // Each attempt's own log says what happened.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            std::string name = "/wineboot-" + std::to_string(attempt) + ".log.err";
            EXPECT_EQ(::access((logs + name).c_str(), F_OK), 0) << name;
            EXPECT_NE(e2e::ReadWholeFile(logs + name).find(c.logLine), std::string::npos) << name;
        }
    }
}

// With TMPDIR set where it is started from, the prefix comes up without TMPDIR reaching
// Wine's programs (the stand-in for wineboot records what it saw; Wine's server and the
// desktop's holder are Wine's own), through the harness and through the script alone; and
// dropping the prefix removes the folder where its server kept its socket.
TEST_F(WinePrefixStart, WinesProgramsNeverSeeTmpdirAndTheServersFolderGoesWithThePrefix) {
    const std::vector<std::string> noTmpdir = {"no TMPDIR"};
    {
        SCOPED_TRACE("WinePrefix::Open");
        const e2e::ScopedTmpdir tmpdir(Scratch().Path());
        UseBootStandIn({"no crash", kCrash, 0, "90"});
        e2e::WinePrefix prefix;
        Prepare(&prefix);
        std::string error;
        ASSERT_TRUE(prefix.Open(Scratch().Path("logs-harness"), &error)) << error;
        EXPECT_EQ(e2e::StandInTmpdirs(Scratch(), kStandIn), noTmpdir);
        const std::string server = ServerFolder(prefix.Path());
        EXPECT_TRUE(!server.empty() && Exists(server)) << "no server folder " << server;
        prefix.Shutdown();
        EXPECT_FALSE(Exists(server)) << server << " was not removed";
    }
    {
        SCOPED_TRACE("cmake/wine-prefix");
        UseBootStandIn({"no crash", kCrash, 0, "90"});
        e2e::ProcessLaunch launch;
        launch.argv = {KSV2_WINE_PREFIX_TOOL,
                       "up",
                       Scratch().Path("logs-script"),
                       "--desktop",
                       e2e::Win32Binary("desktop-hold.exe"),
                       "--owner",
                       std::to_string(::getpid())};
        launch.env = e2e::WineSession::Get().Environment();
        launch.env.erase("WINEPREFIX");
        launch.env["TMPDIR"] = Scratch().Path();
        e2e::Process& up = StartProgram(launch, "up");
        ASSERT_EQ(WaitForExitCode(up, 2 * kSlowTimeoutMs), 0) << Describe(up);
        const std::string path = up.Output().substr(0, up.Output().find('\n'));
        EXPECT_EQ(e2e::StandInTmpdirs(Scratch(), kStandIn), noTmpdir);
        const std::string server = ServerFolder(path);
        EXPECT_TRUE(!server.empty() && Exists(server)) << "no server folder " << server;
        launch.argv = {KSV2_WINE_PREFIX_TOOL, "drop", path};
        e2e::Process& drop = StartProgram(launch, "drop");
        EXPECT_EQ(WaitForExitCode(drop, kEventTimeoutMs), 0) << Describe(drop);
        EXPECT_FALSE(Exists(path)) << path << " was not removed";
        EXPECT_FALSE(Exists(server)) << server << " was not removed";
    }
}

} // namespace
