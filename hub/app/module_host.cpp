// The module host: loading a profile's module libraries, binding and starting the module,
// the retry timer while the simulator is not running yet, and unloading.
#include "kestov2_dlg.h"

#include "clock.h"
#include "link_words.h"
#include "profile.h"
#include "resource.h"

#include <cstdio>

namespace {
constexpr const char kLoadCaption[] = "Load FS Module";
constexpr const char kVendorLoadError[] = "Load Vendor Module (DLL) Error\nRestart Kestov2";
constexpr const char kModuleLoadError[] = "Load FS Module (DLL) Error\nRestart Kestov2";
constexpr const char kEntryMissing[] = "Function \"FP_CMD\" NOT Found!\nRestart Kestov2";
constexpr const char kSimulatorNotRunning[] =
    "You're trying to load Flight Simulator module.\nRun Flight Simulator first.";
constexpr std::uint32_t kAfterRecordMs = 100; // after each preset and after "CMDFR"
} // namespace

// Empty presets are skipped. Each one that is set goes out as its group followed by its value, for
// example "SPD" and "250" give "SPD250", with a pause after it.
void CKestov2Dlg::SendPresets() {
    const struct {
        const char* group;
        const char* value;
    } presets[] = {{"SPD", profile_.spd}, {"HDG", profile_.hdg}, {"ALT", profile_.alt}};
    for (const auto& preset : presets) {
        if (preset.value[0] == '\0')
            continue;
        char text[9];
        std::snprintf(text, sizeof text, "%s%s", preset.group, preset.value);
        QueueForPanel(link_, text);
        PauseMs(kAfterRecordMs);
    }
}

// The link's flag and entry are cleared before the libraries are freed. Each handle is checked
// first, so this also runs after a partial load.
void CKestov2Dlg::ReleaseModuleLibraries() {
    link_.moduleLoaded = false;
    link_.fpCmd = nullptr;
    initFpCmd_ = nullptr;
    closeFpCmd_ = nullptr;
    if (moduleExLibrary_)
        LibraryFree(moduleExLibrary_);
    if (moduleLibrary_)
        LibraryFree(moduleLibrary_);
    moduleExLibrary_ = nullptr;
    moduleLibrary_ = nullptr;
}

void CKestov2Dlg::OnBnClickedLoadModule() {
    char title[32];
    std::snprintf(title, sizeof title, "Kestov2-%s", link_.panelType);
    SetTitle(title);
    SendPresets();

    // The vendor library is loaded only when the profile names ModuleEx. If it fails to load, the
    // hub ends.
    if (profile_.moduleEx[0] != '\0') {
        moduleExLibrary_ = LibraryLoad(profile_.moduleEx);
        if (!moduleExLibrary_) {
            UiMessageBox(this, kVendorLoadError, kLoadCaption, UiIcon::Stop);
            PostQuit();
            return;
        }
    }
    moduleLibrary_ = LibraryLoad(profile_.module);
    if (!moduleLibrary_) {
        UiMessageBox(this, kModuleLoadError, kLoadCaption, UiIcon::Stop);
        PostQuit();
        return;
    }
    // All three entries must be found. If any is missing, both libraries are released and the hub
    // ends.
    initFpCmd_ =
        reinterpret_cast<InitFpCmdEntry>(LibraryFindSymbol(moduleLibrary_, kInitFpCmdName));
    closeFpCmd_ =
        reinterpret_cast<CloseFpCmdEntry>(LibraryFindSymbol(moduleLibrary_, kCloseFpCmdName));
    FpCmdEntry fpCmd = reinterpret_cast<FpCmdEntry>(LibraryFindSymbol(moduleLibrary_, kFpCmdName));
    if (!initFpCmd_ || !closeFpCmd_ || !fpCmd) {
        UiMessageBox(this, kEntryMissing, kLoadCaption, UiIcon::Stop);
        ReleaseModuleLibraries();
        PostQuit();
        return;
    }
    // The link gets fpCmd only after all three entries were found.
    link_.fpCmd = fpCmd;

    // Kept in sleepTimeMs_ so the retry timer passes the same sleep time again.
    sleepTimeMs_ = ProfileParseInt(profile_.sleepTime);
    bool ready = initFpCmd_(profile_.keyMap1, profile_.keyMap2, sleepTimeMs_, profile_.fastRotate);
    link_.moduleLoaded = ready;
    if (ready) {
        CompleteModuleStart();
        return;
    }
    // With Retry on, the profile and Load controls are disabled and OnRetryTimer runs every
    // kRetryPeriodMs (5000 ms).
    if (IsItemChecked(IDC_RETRY)) {
        EnableItem(IDC_LOAD_MODULE, false);
        EnableItem(IDC_AIRCRAFT, false);
        SetTimer(kRetryTimer, kRetryPeriodMs);
        return;
    }
    // Without Retry, the module is closed and released, and Load stays enabled for another
    // attempt.
    UiMessageBox(this, kSimulatorNotRunning, "Kestov2", UiIcon::Stop);
    closeFpCmd_();
    ReleaseModuleLibraries();
}

// What follows a successful start, from the Load step or the retry timer.
void CKestov2Dlg::CompleteModuleStart() {
    moduleReady_ = true;
    // The fast-rotate command is queued only for a FastRotate profile. The pause follows either
    // way.
    if (profile_.fastRotate)
        QueueForPanel(link_, kCmdFastRotate);
    PauseMs(kAfterRecordMs);
    EnableItem(IDC_LOAD_MODULE, false);
    // The dialog stays visible while the test display or the DSP traffic view is checked.
    if (!IsItemChecked(IDC_TEST) && !IsItemChecked(IDC_SHOW_DSP))
        Minimize();
    EnableItem(IDC_AIRCRAFT, false);
}

void CKestov2Dlg::OnRetryTimer() {
    // After the libraries were released, a late tick does nothing.
    if (!initFpCmd_)
        return;
    if (initFpCmd_(profile_.keyMap1, profile_.keyMap2, sleepTimeMs_, profile_.fastRotate)) {
        KillTimer(kRetryTimer);
        link_.moduleLoaded = true;
        CompleteModuleStart();
        return;
    }
    if (IsItemChecked(IDC_RETRY))
        return; // try again at the next tick
    // Unchecking Retry ends the attempts at the next failed tick. The module is closed and
    // released, and the controls come back.
    KillTimer(kRetryTimer);
    if (closeFpCmd_)
        closeFpCmd_();
    ReleaseModuleLibraries();
    EnableItem(IDC_LOAD_MODULE, true);
    EnableItem(IDC_AIRCRAFT, true);
}

// Only after the link threads have ended (port change): close and free the module.
void CKestov2Dlg::UnloadModule() {
    // The timer is killed first, so no retry tick calls into a module that is being freed.
    KillTimer(kRetryTimer);
    if (closeFpCmd_)
        closeFpCmd_();
    ReleaseModuleLibraries();
    moduleReady_ = false;
}
