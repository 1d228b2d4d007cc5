// CPanelDlg: initialisation, the start-up at the first paint, the commands, the Load step
// and the port change of one panel record.
#include "panel_dlg.h"

#include "clock.h"
#include "hub_folder.h"
#include "module_host.h"
#include "panel_links.h"
#include "profile_choice.h"
#include "resource.h"

namespace {
constexpr const char kModuleInUse[] =
    "FS Module (DLL) is in use by another panel.\nLoad it for one panel only.";
} // namespace

CPanelDlg::CPanelDlg(CPanelLink& record)
    : CHubPanelDialog(IDD_PANEL, PluginModule(), record.session), record_(record) {
    record_.link.observer = this;
}

CPanelDlg::~CPanelDlg() {
    if (record_.link.observer.load() == this)
        record_.link.observer = nullptr;
}

bool CPanelDlg::OnInitDialog() {
    ChooseHubFolder();
    // A new dialog means a new panel: whatever link runs stops first.
    StopLiveLink();
    return true;
}

void CPanelDlg::OnPaint() {
    if (ListCount(IDC_PORT) == 0) {
        HubFolderScope inHubFolder;
        StartUp();
    }
    DefaultPaint();
}

void CPanelDlg::StartUp() {
    FillPortList();
    PauseMs(100);
    SearchRememberedThenAllPorts(session_, *this);
    if (!session_.panelFound) {
        ShowNoPanel();
        return;
    }
    SetLiveRecord(&record_);
    ShowPanelTypeTitle();
    int number = ReadLastSelection(session_);
    if (number <= 0)
        return;
    ListSelect(IDC_AIRCRAFT, number - 1);
    if (ReadAircraftProfile(session_, number, kXplmMinPollMs, false))
        EnableItem(IDC_LOAD_MODULE, true);
    else
        SetItemText(IDC_AIRCRAFT, kSelectAircraft);
}

void CPanelDlg::OnCommand(int controlId, int notification) {
    HubFolderScope inHubFolder;
    switch (controlId) {
    case IDC_AIRCRAFT:
        if (notification == kNotifySelChange)
            OnCbnSelchangeAircraft();
        return;
    case IDC_LOAD_MODULE:
        OnBnClickedLoadModule();
        return;
    case IDC_TEST:
        session_.link.testDisplay = IsItemChecked(IDC_TEST);
        return;
    case IDC_SHOW_DSP:
        session_.link.showDspTraffic = IsItemChecked(IDC_SHOW_DSP);
        return;
    case IDC_SEND_TEST:
        if (IsLiveRecord(&record_)) // the queues carry only the live panel's records
            SendTypedTestRecord();
        return;
    case IDC_PORT:
        if (notification == kNotifySelChange)
            OnCbnSelchangePort();
        return;
    case kIdOk:
    case kIdCancel:
        EndDialog(controlId); // hides the dialog; record, port, link and module stay
        return;
    default:
        return;
    }
}

void CPanelDlg::OnCbnSelchangeAircraft() {
    int number = ListSelection(IDC_AIRCRAFT) + 1;
    if (ChooseAircraftProfile(session_, number, kXplmMinPollMs, false))
        EnableItem(IDC_LOAD_MODULE, true);
    else
        SetItemText(IDC_AIRCRAFT, kSelectAircraft);
}

void CPanelDlg::RefuseLoad(const char* text, const char* caption) {
    ReleaseModuleLibraries(session_);
    UiMessageBox(this, text, caption, UiIcon::Stop);
}

bool CPanelDlg::ModuleRunsForAnotherRecord() const {
    for (const CPanelLink& other : PanelLinks)
        if (&other != &record_ && other.session.module.moduleLibrary != nullptr &&
            other.session.module.moduleLibrary == session_.module.moduleLibrary)
            return true;
    return false;
}

void CPanelDlg::OnBnClickedLoadModule() {
    if (session_.moduleReady)
        return; // one module per record
    ShowPanelTypeTitle();
    ModuleLoad loaded = LoadModuleLibraries(session_);
    if (loaded != ModuleLoad::Loaded) {
        RefuseLoad(ModuleLoadErrorText(loaded), kLoadCaption);
        return;
    }
    if (ModuleRunsForAnotherRecord()) {
        // The library's state belongs to one panel; this load only added a reference.
        RefuseLoad(kModuleInUse, kLoadCaption);
        return;
    }
    if (!InitModule(session_)) {
        UiMessageBox(this, kSimulatorNotRunning, "Kestov2", UiIcon::Stop);
        session_.module.closeFpCmd();
        ReleaseModuleLibraries(session_);
        return;
    }
    // Only now may the link threads call the module.
    PublishFpCmd(session_);
    SetModuleLoaded(session_, true);
    if (IsLiveRecord(&record_))
        CompleteModuleStart(session_);
    else
        session_.moduleReady = true; // its panel gets nothing while another link runs
    EnableItem(IDC_LOAD_MODULE, false);
    EnableItem(IDC_AIRCRAFT, false);
    if (!session_.link.testDisplay && !session_.link.showDspTraffic)
        Minimize();
}

void CPanelDlg::OnCbnSelchangePort() {
    if (RefusePortChangeWithModule())
        return;
    // The one StopLinks stops whatever link runs; "CMDRST" goes out only to a live panel.
    if (IsLiveRecord(&record_))
        ResetAndStopLiveLink();
    else
        StopLiveLink();
    session_.link.panelPort.Close();
    UnloadModule(session_);
    ResetLinkState(session_);
    ClearCmdReply(session_);
    session_.link.stopLinks = true; // each search attempt clears it
    session_.link.pollInterval = 0;
    ShowSearching();
    PauseMs(100);
    int selected = ListSelection(IDC_PORT);
    if (SearchPanelPorts(session_, selected < 0 ? 0 : selected, *this)) {
        SetLiveRecord(&record_);
        ShowPanelTypeTitle();
        RememberPanelPort(session_, session_.portEntry);
    } else {
        SetTitle(kTitleNotFound);
    }
}
