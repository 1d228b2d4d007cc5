// The Wine session of a test program and the WineTest fixture.
#include "wine_test.h"

#include "panel_emulator.h"
#include "virtual_display.h"
#include "wine_start.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#ifndef KSV2_WIN32_BIN_DIR
#define KSV2_WIN32_BIN_DIR ""
#endif

namespace e2e {

namespace {

// Ends the session when the test program ends, after its last test.
class WineSessionEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { WineSession::Get().End(); }
};
const ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new WineSessionEnvironment);

std::string BaseName(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int FirstDisplayNumber() {
    const char* from = std::getenv("KSV2_E2E_DISPLAY_FROM");
    int n = from ? std::atoi(from) : 0;
    return n > 0 ? n : 71;
}

// The program that runs Windows programs: wine, or KSV2_WINE (a stand-in, for the tests of
// the start-up rule).
std::string WineProgram() {
    const char* wine = std::getenv("KSV2_WINE");
    return wine && *wine ? wine : "wine";
}

} // namespace

std::string Win32BinDir() {
    return KSV2_WIN32_BIN_DIR;
}

std::string Win32Binary(const std::string& name) {
    return Win32BinDir() + "/" + name;
}

WineSession::WineSession() = default;

WineSession& WineSession::Get() {
    static WineSession session;
    return session;
}

bool WineSession::Ensure(std::string* error) {
    if (!tried_) {
        tried_ = true;
        logs_ = std::make_unique<ScratchDir>("ksv2-e2e-wine-logs", ScratchDir::kStay);
        ready_ = !logs_->Path().empty();
        if (!ready_)
            error_ = "cannot make a folder for the Wine logs";
        const char* display = std::getenv("DISPLAY");
        if (ready_ && display && *display) {
            displayName_ = display;
        } else if (ready_) {
            display_ = std::make_unique<VirtualDisplay>();
            ready_ = display_->Start(FirstDisplayNumber(), logs_->Path("xvfb.log"), &error_);
            displayName_ = display_->Name();
        }
        if (ready_) {
            prefix_.SetDisplay(displayName_);
            prefix_.SetDesktopHold(Win32Binary("desktop-hold.exe"));
            ready_ = prefix_.Open(logs_->Path(), &error_);
        }
        if (!ready_)
            KeepLogs(); // for a look at what went wrong
        // Said once per test program, where a script that started it has not said it.
        const std::string note = WineLayoutNote();
        if (!note.empty())
            std::printf("%s\n", note.c_str());
    }
    *error = error_;
    if (logs_ && !ready_ && error_.find(logs_->Path()) == std::string::npos)
        *error += " (logs in " + logs_->Path() + ")";
    return ready_;
}

std::string WineSession::KeepLogs() {
    if (!logs_)
        return "";
    logs_->Keep();
    return logs_->Path();
}

std::map<std::string, std::string> WineSession::Environment() const {
    std::map<std::string, std::string> env = prefix_.Environment();
    env["DISPLAY"] = displayName_;
    return env;
}

void WineSession::End() {
    prefix_.Shutdown();
    if (display_)
        display_->Stop();
    display_.reset();
    logs_.reset();
}

void WineTest::SetUp() {
    if (Win32BinDir().empty())
        GTEST_SKIP() << "no Windows build configured (KSV2_WIN32_BIN_DIR is empty)";
    std::string error;
    ASSERT_TRUE(WineSession::Get().Ensure(&error)) << "Wine could not be brought up: " << error;
    ProcessTest::SetUp();
}

void WineTest::TearDown() {
    // A failed test keeps the session's Wine logs (the prefix's start, its server, the
    // desktop) beside its own scratch folder with the programs' logs.
    if (HasFailure()) {
        std::string logs = WineSession::Get().KeepLogs();
        if (!logs.empty())
            std::printf("Wine session logs kept: %s\n", logs.c_str());
    }
    ProcessTest::TearDown(); // the programs first: they hold the ports
    for (int n : ports_)
        WineSession::Get().Prefix().UnmapComPort(n);
    ports_.clear();
}

int WineTest::MapPanelPort(PanelEmulator& panel) {
    int n = WineSession::Get().Prefix().MapFreeComPort(panel.DevicePath());
    if (n == 0)
        ADD_FAILURE() << "no free COM port in " << WineSession::Get().Prefix().Path();
    else
        ports_.push_back(n);
    return n;
}

bool WineTest::MapComPort(int n, const std::string& devicePath) {
    if (!WineSession::Get().Prefix().MapComPort(n, devicePath))
        return false;
    ports_.push_back(n);
    return true;
}

Process& WineTest::StartWindows(const std::string& exe, WindowsRun run) {
    ProcessLaunch launch;
    std::string path = exe.find('/') == std::string::npos ? Win32Binary(exe) : exe;
    // With the fixed address layout where the machine allows it, and started again when it
    // died in Wine's loader (wine_start.h).
    launch.argv = {WineProgram(), path};
    launch.windowsProgram = true;
    launch.argv.insert(launch.argv.end(), run.args.begin(), run.args.end());
    launch.workDir = run.workDir;
    launch.env = WineSession::Get().Environment();
    for (const auto& [name, value] : run.env)
        launch.env[name] = value;
    launch.stdinPipe = run.stdinPipe;
    if (::access(path.c_str(), R_OK) != 0) {
        ADD_FAILURE() << path << " is missing: build the Windows target first";
        launch.argv = {"/nonexistent/" + BaseName(path)}; // recorded, never started
    }
    return StartProgram(launch, run.logName.empty() ? BaseName(exe) : run.logName);
}

} // namespace e2e
