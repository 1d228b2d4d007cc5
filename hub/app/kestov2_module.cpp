// Kestov2's module host: the Load step with its presets, a load failure that ends the hub,
// the retry timer while the simulator is not running yet, and unloading.
#include "kestov2_dlg.h"

#include "module_host.h"
#include "resource.h"

void CKestov2Dlg::OnBnClickedLoadModule() {
    ShowPanelTypeTitle();
    SendPresets(session_);

    ModuleLoad loaded = LoadModuleLibraries(session_);
    if (loaded != ModuleLoad::Loaded) {
        UiMessageBox(this, ModuleLoadErrorText(loaded), kLoadCaption, UiIcon::Stop);
        if (loaded == ModuleLoad::EntryMissing)
            ReleaseModuleLibraries(session_);
        PostQuit(); // the hub cannot go on without its module
        return;
    }
    PublishFpCmd(session_);

    bool ready = InitModule(session_);
    SetModuleLoaded(session_, ready);
    if (ready) {
        CompleteModuleStart();
        return;
    }
    if (IsItemChecked(IDC_RETRY)) {
        EnableItem(IDC_LOAD_MODULE, false);
        EnableItem(IDC_AIRCRAFT, false);
        SetTimer(kRetryTimer, kRetryPeriodMs);
        return;
    }
    UiMessageBox(this, kSimulatorNotRunning, "Kestov2", UiIcon::Stop);
    session_.module.closeFpCmd();
    ReleaseModuleLibraries(session_);
}

// What follows a successful start, from the Load step or the retry timer.
void CKestov2Dlg::CompleteModuleStart() {
    ::CompleteModuleStart(session_);
    EnableItem(IDC_LOAD_MODULE, false);
    if (!IsItemChecked(IDC_TEST) && !IsItemChecked(IDC_SHOW_DSP))
        Minimize();
    EnableItem(IDC_AIRCRAFT, false);
}

void CKestov2Dlg::OnRetryTimer() {
    if (!session_.module.initFpCmd)
        return;
    if (InitModule(session_)) {
        KillTimer(kRetryTimer);
        SetModuleLoaded(session_, true);
        CompleteModuleStart();
        return;
    }
    if (IsItemChecked(IDC_RETRY))
        return; // try again at the next tick
    KillTimer(kRetryTimer);
    if (session_.module.closeFpCmd)
        session_.module.closeFpCmd();
    ReleaseModuleLibraries(session_);
    EnableItem(IDC_LOAD_MODULE, true);
    EnableItem(IDC_AIRCRAFT, true);
}

// Only after the link threads have ended (port change): close and free the module.
void CKestov2Dlg::UnloadModule() {
    KillTimer(kRetryTimer);
    ::UnloadModule(session_);
}
