// The X-Plane plug-in hub's test bench.
#include "xplane_bench.h"

#include "plugin_entry.h"
#include "resource.h"
#include "scripted_module_control.h"
#include "serial_fake.h"
#include "xplm_fake.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {
// The simulator's own window: its modal loop is the main thread's message pump.
constexpr int kSimWindowTemplate = 9000;

// Describes IDD_PANEL for the UI fake: each entry gives a control id, its kind, a starting text
// (null for none) and a last flag that is false only for Load FS Module and OK.
UiFakeTemplate PanelTemplate() {
    using K = UiFakeControlKind;
    UiFakeTemplate t;
    t.controls = {
        {IDC_PORT, K::ComboBox, nullptr, true},
        {IDC_PANEL_TYPE, K::Edit, nullptr, true},
        {IDC_PANEL_VERSION, K::Edit, nullptr, true},
        {IDC_AIRCRAFT, K::ComboBox, nullptr, true},
        {IDC_LOAD_MODULE, K::PushButton, "Load FS Module", false},
        {IDC_TEST, K::CheckBox, "", true},
        {IDC_SHOW_DSP, K::CheckBox, "", true},
        {IDC_RX_HEAD, K::Edit, nullptr, true},
        {IDC_RX_TAIL, K::Edit, nullptr, true},
        {IDC_RX_COUNT, K::Edit, nullptr, true},
        {IDC_TX_HEAD, K::Edit, nullptr, true},
        {IDC_TX_TAIL, K::Edit, nullptr, true},
        {IDC_SEND_TEST, K::PushButton, "T", true},
        {kIdOk, K::PushButton, "OK", false},
    };
    return t;
}
} // namespace

// The module line comes first and extraLines follow verbatim, so they should end in a newline:
// ScriptedProfile("UpdateTime=100\n") gives "Module=" plus the scripted module's path, a newline,
// then "UpdateTime=100\n".
std::string ScriptedProfile(const std::string& extraLines) {
    return std::string("Module=") + KSV2_SCRIPTED_MODULE + "\n" + extraLines;
}

std::string WorkingFolder() {
    char cwd[1024];
    // Returns an empty string when getcwd fails, for example on a path longer than the 1024-byte
    // buffer; callers check for empty.
    return getcwd(cwd, sizeof cwd) ? cwd : "";
}

void XplaneBench::SetUp() {
    // The simulator runs in its root folder: the scratch folder, entered until the end.
    scratch_ = std::make_unique<ScratchDir>("ksv2-xplane");
    ASSERT_FALSE(scratch_->Path().empty()) << "cannot make a scratch folder";
    root_ = WorkingFolder(); // as the plug-in sees it, links resolved
    ASSERT_FALSE(root_.empty());
    plugins_ = root_ + "/Resources/plugins";
    std::error_code error;
    // The error_code overload reports failure through error instead of throwing, so the assertion
    // can print the path and the reason.
    std::filesystem::create_directories(plugins_, error);
    ASSERT_FALSE(error) << plugins_ << ": " << error.message();
    // The fake is reset and the panel template registered before any dialog exists; the module
    // script is reset to "t" so init succeeds unless a test scripts otherwise.
    UiFakeReset();
    UiFakeSetTemplate(IDD_PANEL, PanelTemplate());
    ScriptModule("t");

    // The simulator's window runs its modal loop on this thread for the whole test; SetUp waits
    // for the dialog so simWindow_ is set before any OnMain call.
    simThread_ = std::thread([this] {
        CUiDialog simWindow(kSimWindowTemplate);
        simWindow.DoModal();
    });
    simWindow_ = UiFakeWaitForDialog(kSimWindowTemplate);
    ASSERT_NE(simWindow_, nullptr);
    // The NAV1 dataref is defined so XPluginStart finds it; a test removes it to see start fail.
    OnMain([] {
        XplmFakeReset(); // this thread is the simulator's main thread from here
        XplmFakeDefineInt(kNav1FreqDataRef, 11050);
    });
}

void XplaneBench::TearDown() {
    // The plug-in is stopped while the simulator thread still pumps, since StopPlugin runs through
    // OnMain on that window.
    if (started_)
        StopPlugin();
    if (simThread_.joinable()) {
        // Closing the simulator window ends DoModal so the thread can be joined; once joined, a
        // second TearDown skips this, which lets a test call TearDown and SetUp again.
        UiFakeSysCommand(simWindow_, kSysClose);
        simThread_.join();
    }
    // Emulators and the port map are cleared only after the plug-in was stopped above.
    panels_.clear();
    SerialClearPortMap();
    if (scratch_ && HasFailure()) {
        scratch_->Keep();
        std::printf("scratch folder kept: %s\n", scratch_->Path().c_str());
    }
    scratch_.reset(); // back to the previous working folder
}

void XplaneBench::OnMain(const std::function<void()>& fn) {
    // A failed ASSERT here returns only from OnMain; the caller goes on, with the failure
    // recorded.
    ASSERT_TRUE(UiRunOnDialogThread(simWindow_, fn));
}

int XplaneBench::StartPlugin() {
    // Stays -1 if fn never ran; XPluginEnable is called only after start returned 1, and started_
    // tells TearDown to stop the plug-in.
    int result = -1;
    OnMain([&] {
        char name[kXplmPluginTextSize], signature[kXplmPluginTextSize],
            description[kXplmPluginTextSize];
        result = XPluginStart(name, signature, description);
        if (result == 1)
            XPluginEnable();
    });
    started_ = result == 1;
    return result;
}

void XplaneBench::StopPlugin() {
    OnMain([] {
        XPluginDisable();
        XPluginStop();
    });
    started_ = false;
}

CUiDialog* XplaneBench::Connect() {
    OnMain([] { XplmFakeChooseMenuItem("Kestov2", "Connect"); });
    // Waits at most 100 for a panel dialog to appear after the menu choice.
    return UiFakeWaitForDialog(IDD_PANEL, 100);
}

void XplaneBench::WritePluginFile(const std::string& name, const std::string& text) {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next step; binary mode keeps line ends as written.
    std::ofstream(plugins_ + "/" + name, std::ios::binary) << text;
}

std::string XplaneBench::ReadPluginFile(const std::string& name) {
    // Binary mode keeps "\r\n" as the plug-in wrote it, which the port-file check compares
    // exactly.
    std::ifstream in(plugins_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

PanelEmulator& XplaneBench::AddPanel(int port, const std::string& type,
                                     const std::string& version) {
    PanelEmuConfig config;
    config.type = type;
    config.version = version;
    // The emulator is owned by panels_, so the returned reference stays valid until TearDown
    // clears it.
    panels_.push_back(std::make_unique<PanelEmulator>(config));
    PanelEmulator& panel = *panels_.back();
    EXPECT_TRUE(panel.Start());
    // Port 2 maps "COM2" to the emulator's device path, so the plug-in opening COM2 reaches this
    // emulator.
    SerialMapPort(("COM" + std::to_string(port)).c_str(), panel.DevicePath().c_str());
    return panel;
}

std::vector<std::string> XplaneBench::FramesOf(PanelEmulator& panel) {
    std::vector<std::string> texts;
    // Record texts of every frame the panel has received so far, in the emulator's order.
    for (const ReceivedFrame& f : panel.Frames())
        texts.push_back(f.record.text);
    return texts;
}

void XplaneBench::ScriptModule(const char* initScript) {
    ScriptedModuleReset(initScript);
}

std::string XplaneBench::ModuleState() {
    return ScriptedModuleState();
}
