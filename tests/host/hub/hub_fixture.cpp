// The hub's test bench.
#include "hub_fixture.h"

#include "kestov2_dialogs.h"
#include "resource.h"
#include "scripted_module_control.h"
#include "serial_fake.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {
// UiFakeReset clears these, so the template and the About string must be declared again each time,
// before the hub creates its dialog.
void DeclareMainDialog() {
    UiFakeSetTemplate(IDD_MAIN, Kestov2MainTemplate());
    UiFakeSetString(IDS_ABOUTBOX, "&About Kestov2...");
}
} // namespace

std::string ScriptedModuleProfile(const std::string& extraLines) {
    // The Module line naming the scripted library, followed by extraLines exactly as given.
    return std::string("Module=") + KSV2_SCRIPTED_MODULE + "\n" + extraLines;
}

void HubBench::SetUp() {
    char cwd[1024];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldCwd_ = cwd;
    // mkdtemp fills the X's in place, so each test gets its own working directory for the INI
    // files it writes and the hub reads.
    char dir[] = "/tmp/ksv2-hub-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    ASSERT_EQ(chdir(dir), 0);
    UiFakeReset();
    DeclareMainDialog();
    // Default script: the module's first init call answers ready.
    ScriptModule("t");
}

void HubBench::TearDown() {
    if (hubThread_.joinable()) {
        // A hub still in its modal loop is closed first; otherwise join would wait for a dialog
        // nobody ends.
        if (!hubEnded_ && dialog_)
            UiFakeSysCommand(dialog_, kSysClose);
        hubThread_.join();
    }
    panels_.clear();
    SerialClearPortMap();
    chdir(oldCwd_.c_str());
    std::string cleanup = "rm -rf '" + dir_ + "'";
    (void)std::system(cleanup.c_str());
}

void HubBench::WriteFile(const std::string& name, const std::string& text) {
    // Binary mode keeps line endings as given, so a test's \r\n reaches the file unchanged.
    std::ofstream(name, std::ios::binary) << text;
}

std::string HubBench::ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    // A missing file gives an empty string, the same as an empty file.
    s << in.rdbuf();
    return s.str();
}

PanelEmulator& HubBench::AddPanel(int port, const std::string& type, const std::string& version) {
    PanelEmuConfig config;
    config.type = type;
    config.version = version;
    panels_.push_back(std::make_unique<PanelEmulator>(config));
    // The reference stays valid while the panel sits in panels_, because the vector holds it
    // through a unique_ptr.
    PanelEmulator& panel = *panels_.back();
    EXPECT_TRUE(panel.Start());
    SerialMapPort(("COM" + std::to_string(port)).c_str(), panel.DevicePath().c_str());
    return panel;
}

void HubBench::StartHub() {
    hubEnded_ = false;
    dialog_ = nullptr;
    hubThread_ = std::thread([this] {
        {
            // hub lives on this thread's stack, so hub_ points at a live dialog only until this
            // block ends.
            CKestov2Dlg hub;
            hub_ = &hub;
            hub.DoModal();
        } // the close sequence runs as the dialog is destroyed
        // Set only after the destructor returned, so a waiter that sees it knows the close
        // sequence has finished.
        hubEnded_ = true;
    });
    // A start-up that ends the hub (a module that cannot be loaded) never runs the loop.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls in 20 ms waits, for at most 60 s, until the dialog exists or the hub has already
    // ended.
    while (!dialog_ && !hubEnded_ && std::chrono::steady_clock::now() < deadline)
        dialog_ = UiFakeWaitForDialog(IDD_MAIN, 20);
    ASSERT_TRUE(dialog_ != nullptr || hubEnded_);
}

bool HubBench::WaitForHubEnd(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!hubEnded_) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void HubBench::ScriptModule(const char* initScript) {
    ScriptedModuleReset(initScript);
}

std::string HubBench::ModuleState() {
    return ScriptedModuleState();
}

bool HubBench::WaitForModuleState(const std::string& text, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ModuleState().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<std::string> HubBench::FramesOf(PanelEmulator& panel) {
    std::vector<std::string> texts;
    for (const ReceivedFrame& f : panel.Frames())
        texts.push_back(f.record.text);
    return texts;
}
