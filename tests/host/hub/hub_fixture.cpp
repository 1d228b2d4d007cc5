// The hub's test bench.
#include "hub_fixture.h"

#include "kestov2_dialogs.h"
#include "resource.h"
#include "scripted_module_control.h"
#include "serial_fake.h"

namespace {
void DeclareMainDialog() {
    UiFakeSetTemplate(IDD_MAIN, Kestov2MainTemplate());
    UiFakeSetString(IDS_ABOUTBOX, "&About Kestov2...");
}
} // namespace

std::string ScriptedModuleProfile(const std::string& extraLines) {
    return std::string("Module=") + KSV2_SCRIPTED_MODULE + "\n" + extraLines;
}

void HubBench::SetUp() {
    dir_ = std::make_unique<ScratchDir>("ksv2-hub");
    ASSERT_FALSE(dir_->Path().empty()) << "cannot make a scratch folder";
    UiFakeReset();
    DeclareMainDialog();
    ScriptModule("t");
}

void HubBench::TearDown() {
    if (hubThread_.joinable()) {
        if (!hubEnded_ && dialog_)
            UiFakeSysCommand(dialog_, kSysClose);
        hubThread_.join();
    }
    panels_.clear();
    SerialClearPortMap();
    dir_.reset();
}

void HubBench::WriteFile(const std::string& name, const std::string& text) {
    dir_->WriteFile(name, text);
}

std::string HubBench::ReadFile(const std::string& name) {
    return dir_->ReadFile(name);
}

PanelEmulator& HubBench::AddPanel(int port, const std::string& type, const std::string& version) {
    PanelEmuConfig config;
    config.type = type;
    config.version = version;
    panels_.push_back(std::make_unique<PanelEmulator>(config));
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
            CKestov2Dlg hub;
            hub_ = &hub;
            hub.DoModal();
        } // the close sequence runs as the dialog is destroyed
        hubEnded_ = true;
    });
    // A start-up that ends the hub (a module that cannot be loaded) never runs the loop.
    WaitUntil([&] {
        dialog_ = UiFakeWaitForDialog(IDD_MAIN, 20);
        return dialog_ != nullptr || hubEnded_;
    });
    ASSERT_TRUE(dialog_ != nullptr || hubEnded_);
}

bool HubBench::WaitForHubEnd(int timeoutMs) {
    return WaitUntil([&] { return hubEnded_.load(); }, timeoutMs);
}

void HubBench::ScriptModule(const char* initScript) {
    ScriptedModuleReset(initScript);
}

std::string HubBench::ModuleState() {
    return ScriptedModuleState();
}

bool HubBench::WaitForModuleState(const std::string& text, int timeoutMs) {
    return WaitUntil([&] { return ModuleState().find(text) != std::string::npos; }, timeoutMs);
}

std::vector<std::string> HubBench::FramesOf(PanelEmulator& panel) {
    std::vector<std::string> texts;
    for (const ReceivedFrame& f : panel.Frames())
        texts.push_back(f.record.text);
    return texts;
}
