// The Wine prefix of an end-to-end test program: a copy of its own, its wineserver, COM links.
#include "wine_prefix.h"

#include "waits.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef KSV2_WINE_PREFIX_TOOL
#define KSV2_WINE_PREFIX_TOOL "cmake/wine-prefix"
#endif

namespace e2e {

namespace {

// Runs a tool that starts Wine's programs and waits for it, its output in log and log.err;
// true when it ended with code 0.
bool RunTool(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& log, int timeoutMs) {
    ProcessLaunch launch;
    launch.argv = argv;
    launch.env = env;
    launch.startsWine = true;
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
    // One locale whatever the user's (Wine's own texts, a message box's buttons among them,
    // follow it), as cmake/wine-env.sh's wine_test_locale sets it for the scripts.
    std::map<std::string, std::string> env = {
        {"WINEPREFIX", path_},
        {"WINEDEBUG", debug && *debug ? debug : "-all,err+all"},
        {"WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe=d"},
        {"LC_ALL", "C.UTF-8"},
        {"LANG", "C.UTF-8"},
        {"LANGUAGE", ""}};
    // The prefix's first start (wineboot) must see the display its programs will use, or
    // Wine's desktop process comes up without one and no window can be made later.
    if (!display_.empty())
        env["DISPLAY"] = display_;
    return env;
}

bool WinePrefix::Open(const std::string& logDir, std::string* error) {
    // cmake/wine-prefix brings the prefix up, trying again where Wine's own programs crash
    // or stall, and prints its path; it bounds its own attempts.
    ::mkdir(logDir.c_str(), 0755); // the script's own log goes there from the start
    std::map<std::string, std::string> env = Environment();
    env.erase("WINEPREFIX");
    std::vector<std::string> argv = {KSV2_WINE_PREFIX_TOOL, "up", logDir, "--owner",
                                     std::to_string(::getpid())};
    if (!desktopHold_.empty()) {
        argv.push_back("--desktop");
        argv.push_back(desktopHold_);
    }
    const std::string made = logDir + "/wine-prefix-up.log";
    if (!RunTool(argv, env, made, 2 * kSlowTimeoutMs)) {
        std::string said = ReadWholeFile(made + ".err");
        while (!said.empty() && said.back() == '\n')
            said.pop_back();
        std::string::size_type last = said.find_last_of('\n');
        *error = said.empty() ? "cmake/wine-prefix up failed without a word (see " + logDir + ")"
                              : said.substr(last == std::string::npos ? 0 : last + 1);
        return false;
    }
    std::string printed = ReadWholeFile(made);
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r'))
        printed.pop_back();
    if (printed.empty() || !PrefixReady(printed)) {
        *error = "cmake/wine-prefix up printed no prefix (see " + made + ")";
        return false;
    }
    path_ = printed;
    logDir_ = logDir;
    return true;
}

void WinePrefix::Shutdown() {
    for (int n : std::set<int>(mapped_))
        UnmapComPort(n);
    if (path_.empty())
        return;
    // Ends every Windows program still running in the prefix (the desktop's holder among
    // them), then its server, and removes the prefix.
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
