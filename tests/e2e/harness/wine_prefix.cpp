// The Wine prefix of an end-to-end test program: a copy of its own, its wineserver, COM links.
#include "wine_prefix.h"

#include "waits.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

#ifndef KSV2_WINE_PREFIX_TOOL
#define KSV2_WINE_PREFIX_TOOL "cmake/wine-prefix"
#endif

namespace e2e {

namespace {

// Runs a tool and waits for it, its output in log and log.err; true when it ended with
// code 0.
bool RunTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& log, int timeoutMs) {
    ProcessLaunch launch;
    launch.argv = argv;
    launch.env = env;
    launch.stdoutPath = log;
    launch.stderrPath = log + ".err";
    Process tool;
    std::string error;
    if (!tool.Start(launch, &error))
        return false;
    int code = -1;
    if (!tool.WaitForExit(timeoutMs, &code)) {
        tool.Kill();
        return false;
    }
    return code == 0;
}

bool PrefixReady(const std::string& path) {
    return ::access((path + "/system.reg").c_str(), F_OK) == 0;
}

} // namespace

WinePrefix::~WinePrefix() {
    Shutdown();
}

std::map<std::string, std::string> WinePrefix::Environment() const {
    const char* debug = std::getenv("KSV2_E2E_WINEDEBUG");
    std::map<std::string, std::string> env = {{"WINEPREFIX", path_},
                                              {"WINEDEBUG", debug && *debug ? debug : "-all"},
                                              {"WINEDLLOVERRIDES", "mscoree,mshtml="}};
    // The prefix's first start (wineboot) must see the display its programs will use, or
    // Wine's desktop process comes up without one and no window can be made later.
    if (!display_.empty())
        env["DISPLAY"] = display_;
    return env;
}

bool WinePrefix::Open(const std::string& logDir, std::string* error) {
    // cmake/wine-prefix copies the template prefix (made once, about 10 s) and prints
    // the copy's path.
    const std::string made = logDir + "/wine-prefix.log";
    if (!RunTool({KSV2_WINE_PREFIX_TOOL, "new"}, {}, made, kSlowTimeoutMs)) {
        *error = "cmake/wine-prefix could not make a prefix (see " + made + ".err)";
        return false;
    }
    std::string printed = ReadWholeFile(made);
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r'))
        printed.pop_back();
    if (printed.empty() || !PrefixReady(printed)) {
        *error = "cmake/wine-prefix printed no prefix (see " + made + ")";
        return false;
    }
    path_ = printed;
    logDir_ = logDir;

    // A server that outlives each program keeps the prefix warm between the tests of this
    // program and keeps its own output (and that of Wine's services, started by wineboot)
    // out of the programs' logs. It ends by itself 30 s after the last program, should
    // nobody end it.
    ProcessLaunch launch;
    launch.argv = {"wineserver", "-f", "-p30"};
    launch.env = Environment();
    launch.stdoutPath = logDir + "/wineserver.log";
    launch.stderrPath = logDir + "/wineserver.log.err";
    if (!server_.Start(launch, error))
        return false;
    if (!RunTool({"wineboot"}, Environment(), logDir + "/wineboot.log", kSlowTimeoutMs)) {
        *error = "wineboot failed in " + path_ + " (see " + logDir + ")";
        return false;
    }
    return true;
}

void WinePrefix::Shutdown() {
    for (int n : std::set<int>(mapped_))
        UnmapComPort(n);
    if (path_.empty())
        return;
    // Ends every Windows program still running in the prefix, then its server, and
    // removes the prefix.
    RunTool({"wineserver", "-k"}, Environment(), logDir_ + "/wineserver-end.log", kEventTimeoutMs);
    if (!server_.WaitForExit(kEventTimeoutMs))
        server_.Kill();
    RunTool({KSV2_WINE_PREFIX_TOOL, "drop", path_}, {}, logDir_ + "/wine-prefix-drop.log",
            kEventTimeoutMs);
    path_.clear();
}

std::string WinePrefix::LinkPath(int n) const {
    return path_ + "/dosdevices/com" + std::to_string(n);
}

bool WinePrefix::MapComPort(int n, const std::string& devicePath) {
    std::string link = LinkPath(n);
    ::unlink(link.c_str());
    if (::symlink(devicePath.c_str(), link.c_str()) != 0)
        return false;
    mapped_.insert(n);
    return true;
}

int WinePrefix::MapFreeComPort(const std::string& devicePath) {
    // symlink() fails on an existing name, so a port is never given out twice.
    for (int n = 10; n <= 98; ++n) {
        if (::symlink(devicePath.c_str(), LinkPath(n).c_str()) == 0) {
            mapped_.insert(n);
            return n;
        }
    }
    return 0;
}

void WinePrefix::UnmapComPort(int n) {
    ::unlink(LinkPath(n).c_str());
    mapped_.erase(n);
}

} // namespace e2e
