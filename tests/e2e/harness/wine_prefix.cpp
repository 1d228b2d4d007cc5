// The Wine prefix of an end-to-end test program: made or reused, its wineserver, COM links.
#include "wine_prefix.h"

#include "waits.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace e2e {

namespace {

// Runs a Wine tool in the prefix and waits for it; true when it ended with code 0.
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

bool WinePrefix::Create(const std::string& logDir, std::string* error) {
    // The lock file cmake/wine-run uses too: only one program makes a given prefix.
    int lock = ::open((path_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        *error = "cannot lock " + path_ + ".lock: " + std::strerror(errno);
        if (lock >= 0)
            ::close(lock);
        return false;
    }
    bool ok = PrefixReady(path_);
    if (!ok) {
        RunTool({"wineboot", "-i"}, Environment(), logDir + "/wineboot-init.log", kSlowTimeoutMs);
        RunTool({"wineserver", "-w"}, Environment(), logDir + "/wineserver-wait.log",
                kSlowTimeoutMs);
        ok = PrefixReady(path_);
        if (!ok)
            *error = "wineboot -i did not make " + path_ + " (see " + logDir + ")";
    }
    ::close(lock);
    return ok;
}

bool WinePrefix::Open(const std::string& logDir, std::string* error) {
    const char* shared = std::getenv("KSV2_WINEPREFIX");
    if (shared && *shared) {
        path_ = shared;
        scratch_ = false;
    } else {
        std::string pattern = "/tmp/ksv2-e2e-wine-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) {
            *error = "cannot make a scratch prefix folder";
            return false;
        }
        path_ = buffer.data();
        scratch_ = true;
    }
    if (!Create(logDir, error))
        return false;

    usersLock_ = ::open((path_ + ".users").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (usersLock_ >= 0)
        ::flock(usersLock_, LOCK_SH);

    // A server that outlives each program keeps the prefix warm between programs and
    // keeps its own output (and that of Wine's services, started by wineboot) out of the
    // programs' logs. It ends by itself 30 s after the last program, should nobody end it.
    // When another test program's server already runs, this one ends at once and that
    // one is used.
    ProcessLaunch launch;
    launch.argv = {"wineserver", "-f", "-p30"};
    launch.env = Environment();
    launch.endWithTest = false; // it may serve other test programs after this one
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
    // Only the prefix's last user ends its wineserver (and with it every Windows program
    // still running there).
    bool lastUser = usersLock_ < 0 || ::flock(usersLock_, LOCK_EX | LOCK_NB) == 0;
    if (lastUser) {
        RunTool({"wineserver", "-k"}, Environment(), "/dev/null", kEventTimeoutMs);
        if (!server_.WaitForExit(kEventTimeoutMs))
            server_.Kill();
    } else {
        server_.Release(); // still serving another test program; it ends after them
    }
    if (usersLock_ >= 0)
        ::close(usersLock_);
    usersLock_ = -1;
    if (scratch_) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::remove(path_ + ".lock", ignored);
        std::filesystem::remove(path_ + ".users", ignored);
    }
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
    // symlink() fails on an existing name, so two programs sharing the prefix never get
    // the same port.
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
