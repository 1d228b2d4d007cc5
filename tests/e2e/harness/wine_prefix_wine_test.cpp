// Bringing a Wine prefix up (cmake/wine-prefix up through WinePrefix::Open) when Wine's own
// start-up programs misbehave: a stand-in for wineboot that crashes or stalls stands where
// wineboot runs, and the rest of the start (the server, the desktop) is Wine's own.
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A wineboot stand-in: a script that misbehaves the first `times` times it runs (a count
// kept beside it), then runs the real wineboot.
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

class WinePrefixStart : public e2e::WineTest {
  protected:
    // Writes the stand-in into the scratch folder and has the next Open use it.
    void UseBootStandIn(const BootCase& c) {
        std::string script = "#!/bin/bash\n"
                             "count=\"$(dirname \"$0\")/boot-count\"\n"
                             "n=$(( $(cat \"$count\" 2>/dev/null || echo 0) + 1 ))\n"
                             "echo $n >\"$count\"\n"
                             "if [ $n -le " +
                             std::to_string(c.times) + " ]; then\n" + c.misbehaviour +
                             "fi\n"
                             "exec wineboot \"$@\"\n";
        ASSERT_TRUE(Scratch().WriteFile("wineboot-standin", script));
        ASSERT_EQ(::chmod(Scratch().Path("wineboot-standin").c_str(), 0755), 0);
        ::setenv("KSV2_WINEBOOT", Scratch().Path("wineboot-standin").c_str(), 1);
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
    EXPECT_EQ(e2e::ReadWholeFile(Scratch().Path("boot-count")), "2\n");
    const std::string path = prefix.Path();
    struct stat info;
    EXPECT_EQ(::stat((path + "/system.reg").c_str(), &info), 0);
    prefix.Shutdown();
    EXPECT_NE(::stat(path.c_str(), &info), 0) << path << " was not removed";
}

TEST_F(WinePrefixStart, AStartUpProgramThatAlwaysFailsIsReportedPlainly) {
    const struct {
        BootCase boot;
        const char* said;    // the outcome the message counts
        const char* logLine; // what each attempt's wineboot log holds
    } cases[] = {
        {{"crash", kCrash, 99, "90"}, "wineboot crashed 3 times", "Unhandled page fault"},
        {{"stall", kStall, 99, "2"}, "wineboot stalled 3 times", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boot.name);
        ::unlink(Scratch().Path("boot-count").c_str());
        UseBootStandIn(c.boot);
        std::string logs = Scratch().Path(std::string("logs-") + c.boot.name);
        e2e::WinePrefix prefix;
        Prepare(&prefix);
        std::string error;
        ASSERT_FALSE(prefix.Open(logs, &error));
        EXPECT_NE(error.find(std::string("did not come up: ") + c.said + "; logs in " + logs),
                  std::string::npos)
            << error;
        EXPECT_EQ(e2e::ReadWholeFile(Scratch().Path("boot-count")), "3\n");
        // Each attempt's own log says what happened.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            std::string name = "/wineboot-" + std::to_string(attempt) + ".log.err";
            EXPECT_EQ(::access((logs + name).c_str(), F_OK), 0) << name;
            EXPECT_NE(e2e::ReadWholeFile(logs + name).find(c.logLine), std::string::npos) << name;
        }
    }
}

} // namespace
