// The COM ports of the Wine prefixes the test rig brings up: a Windows program that opens
// COM1 to COM99 (port-scan.exe, the ports the hub's search tries) opens only the port the
// run linked to its own pseudo-terminal, whichever way the prefix was brought up, so the
// machine's own serial devices (/dev/ttyS0 and the like, which Wine would otherwise give
// COM1 and on) are never opened, configured or written to by a test, the demo or a
// benchmark. Every COM1 to COM99 entry of the prefix's dosdevices is checked too: none but
// the run's own may lead anywhere.
#include "panel_emulator.h"
#include "shell_word.h"
#include "wine_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef KSV2_RIG_DIR
#define KSV2_RIG_DIR "cmake"
#endif

namespace {

using Lines = std::vector<std::string>;

constexpr int kRunsPort = 42;

// One way the rig brings a prefix up: shell lines that export WINEPREFIX (in a script that
// has sourced cmake/wine-env.sh; $rig is the folder of the rig's scripts, $logs a log folder
// of the row's own), or none where the tool runs the program itself (cmake/wine-run).
struct RigWay {
    const char* name;
    const char* bringUp;
    bool oldTemplate; // the row's template is one an older rig left (PlantOldTemplate)
};

const RigWay kWays[] = {
    {"cmake/wine-prefix up (the end-to-end harness, cmake/wine-run)",
     "WINEPREFIX=$(bash \"$rig/wine-prefix\" up \"$logs\" --owner $$) || exit 125\n", false},
    {"wine_session_prefix (the demo, bench-link)", "wine_session_prefix \"$logs\" || exit 125\n",
     false},
    {"a template kept from before the ports were closed",
     "export KSV2_WINE_TEMPLATE=\"$old_template\"\n"
     "WINEPREFIX=$(bash \"$rig/wine-prefix\" up \"$logs\" --owner $$) || exit 125\n",
     true},
    {"cmake/wine-run (the Windows test programs)", nullptr, false},
};

// The template the session's prefixes are copies of.
std::string SessionTemplate() {
    const char* named = std::getenv("KSV2_WINE_TEMPLATE");
    return named && *named ? named : "/tmp/ksv2-wine-template-" + std::to_string(::getuid());
}

// The lines of text that start with prefix.
Lines LinesStartingWith(const std::string& text, const std::string& prefix) {
    Lines found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, prefix.size(), prefix) == 0)
            found.push_back(line);
    }
    return found;
}

class WinePorts : public e2e::WineTest {
  protected:
    // The script of one row: brings the prefix up, links the run's port to device, scans the
    // ports, lists the prefix's COM links, and drops the prefix.
    std::string Script(const RigWay& way, int row, const std::string& device) {
        const std::string scan = ShellWord(e2e::Win32Binary("port-scan.exe"));
        std::string script = "#!/bin/bash\nset -u\n"
                             "rig=" +
                             ShellWord(KSV2_RIG_DIR) + "\n" +
                             "logs=" + ShellWord(Scratch().Path("logs-" + std::to_string(row))) +
                             "\nold_template=" + ShellWord(Scratch().Path("old-template")) +
                             "\nsource \"$rig/wine-env.sh\"\n"
                             "wine_fixed_layout \"$@\"\nwine_defaults\nwine_test_locale\n";
        if (!way.bringUp)
            return script + "exec bash \"$rig/wine-run\" " + scan + "\n";
        return script + way.bringUp + "export WINEPREFIX\n" + "ln -sfn " + ShellWord(device) +
               " \"$WINEPREFIX/dosdevices/com" + std::to_string(kRunsPort) + "\"\n" +
               "wine_start \"$logs\" " + scan + "\nstatus=$?\n" +
               "for n in $(seq 99); do\n"
               "    link=\"$WINEPREFIX/dosdevices/com$n\"\n"
               "    [ -e \"$link\" ] || [ -L \"$link\" ] && echo \"link com$n\"\n"
               "done\n"
               "bash \"$rig/wine-prefix\" drop \"$WINEPREFIX\"\n"
               "exit $status\n";
    }

    // A template as an older rig left it: the session's, without the port names (its
    // libraries hard links; sed writes the registry file anew).
    void PlantOldTemplate() {
        const std::string old = Scratch().Path("old-template");
        const std::string command = "cp -al " + ShellWord(SessionTemplate()) + " " +
                                    ShellWord(old) + " && sed -i '/^\"COM[0-9]*\"=\"\"$/d' " +
                                    ShellWord(old + "/system.reg");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    void RemoveOldTemplate() {
        e2e::ProcessLaunch launch;
        launch.argv = {std::string(KSV2_RIG_DIR) + "/wine-prefix", "remove-template"};
        launch.env["KSV2_WINE_TEMPLATE"] = Scratch().Path("old-template");
        launch.startsWine = true;
        e2e::Process& remove = StartProgram(launch, "remove-template");
        EXPECT_EQ(WaitForExitCode(remove), 0) << e2e::Describe(remove);
    }
};

TEST_F(WinePorts, OnlyThePortTheRunLinkedOpensWhicheverWayThePrefixCameUp) {
    PanelEmulator panel;
    ASSERT_TRUE(panel.Start());
    int row = 0;
    for (const RigWay& way : kWays) {
        SCOPED_TRACE(way.name);
        ++row;
        if (way.oldTemplate)
            PlantOldTemplate();
        const std::string file = "rig-way-" + std::to_string(row) + ".sh";
        ASSERT_TRUE(Scratch().WriteFile(file, Script(way, row, panel.DevicePath())));
        ASSERT_EQ(::chmod(Scratch().Path(file).c_str(), 0755), 0);
        e2e::ProcessLaunch launch;
        launch.argv = {Scratch().Path(file)};
        launch.env = e2e::WineSession::Get().Environment();
        launch.env.erase("WINEPREFIX");
        launch.env["KSV2_WINE_LAYOUT_NOTED"] = "1";
        launch.startsWine = true;
        e2e::Process& run = StartProgram(launch, "rig-way");
        ASSERT_EQ(WaitForExitCode(run, kSlowTimeoutMs), 0) << e2e::Describe(run);

        const std::string port = "COM" + std::to_string(kRunsPort);
        const Lines expected = way.bringUp ? Lines{port + " opens"} : Lines{};
        EXPECT_EQ(LinesStartingWith(run.Output(), "COM"), expected) << e2e::Describe(run);
        EXPECT_EQ(LinesStartingWith(run.Output(), "port-scan: "),
                  Lines{"port-scan: " + std::to_string(expected.size()) + " of 99 ports open"})
            << e2e::Describe(run);
        if (way.bringUp) {
            EXPECT_EQ(LinesStartingWith(run.Output(), "link "),
                      Lines{"link com" + std::to_string(kRunsPort)})
                << e2e::Describe(run);
        }
        if (way.oldTemplate)
            RemoveOldTemplate();
    }
}

} // namespace
