// CKestov2Dlg: start-up, message dispatch, profiles, port change and close sequence.
#include "kestov2_dlg.h"

#include "clock.h"
#include "module_host.h"
#include "profile_choice.h"
#include "resource.h"

// The base only binds a reference to panel_, the session built over link_.
CKestov2Dlg::CKestov2Dlg() : CHubPanelDialog(IDD_MAIN, nullptr, panel_) {
    // Stays 0 until a profile's UpdateTime sets the poll interval.
    link_.pollInterval = 0;
    // The link threads report to this dialog through the observer; the destructor clears it.
    link_.observer = this;
}

CKestov2Dlg::~CKestov2Dlg() {
    // The close sequence stops the link threads before the observer is cleared, so no thread posts
    // to a dialog that is going away.
    CloseSequence();
    link_.observer = nullptr;
}

bool CKestov2Dlg::OnInitDialog() {
    char aboutEntry[64];
    // The About entry is added only when its string resource loads with at least one character.
    if (UiLoadString(IDS_ABOUTBOX, aboutEntry, sizeof aboutEntry) > 0)
        AppendSystemMenuEntry(IDM_ABOUTBOX, aboutEntry);
    SetIconResource(IDR_MAINFRAME);
    FillPortList();
    // Sets session_.panelFound, which picks between the two screens below.
    SearchRememberedThenAllPorts(session_, *this);
    if (!session_.panelFound) {
        ShowNoPanel();
        return true;
    }
    ShowPanelTypeTitle();
    // LastSelection is 1-based and 0 or less means no pick, so profile 3 selects list index 2.
    int number = ReadLastSelection(session_);
    if (number > 0) {
        ListSelect(IDC_AIRCRAFT, number - 1);
        // Only a profile that reads successfully enables Load. With the Retry option stored as on,
        // it also starts the module at once, with no click.
        if (ReadAircraftProfile(number)) {
            if (ReadRetryOption(session_)) {
                CheckItem(IDC_RETRY, true);
                OnBnClickedLoadModule();
            }
        } else {
            SetItemText(IDC_AIRCRAFT, kSelectAircraft);
        }
    }
    return true;
}

void CKestov2Dlg::OnCommand(int controlId, int notification) {
    switch (controlId) {
    case IDC_LOAD_MODULE:
        if (notification == kNotifyClicked)
            OnBnClickedLoadModule();
        return;
    case IDC_AIRCRAFT:
        if (notification == kNotifySelChange)
            OnCbnSelchangeAircraft();
        return; // a drop-down needs nothing
    case IDC_TEST:
        // This flag gates SendTypedTestRecord and SendTestRecord.
        if (notification == kNotifyClicked)
            link_.testDisplay = IsItemChecked(IDC_TEST);
        return;
    case IDC_SHOW_DSP:
        if (notification == kNotifyClicked)
            link_.showDspTraffic = IsItemChecked(IDC_SHOW_DSP);
        return;
    case IDC_SEND_TEST:
        if (notification == kNotifyClicked)
            SendTypedTestRecord();
        return;
    case IDC_PORT:
        if (notification == kNotifySelChange)
            OnCbnSelchangePort();
        return;
    case IDC_RETRY:
        if (notification == kNotifyClicked)
            OnBnClickedRetry();
        return;
    default:
        CUiDialog::OnCommand(controlId, notification);
    }
}

void CKestov2Dlg::OnTimer(unsigned timerId) {
    if (timerId == kRetryTimer)
        OnRetryTimer();
    else
        CUiDialog::OnTimer(timerId);
}

void CKestov2Dlg::OnSysCommand(unsigned command) {
    // The low four bits are masked off, so 0x0013 still matches IDM_ABOUTBOX (0x0010).
    if ((command & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal(this);
        return;
    }
    DefaultSysCommand(command);
}

void CKestov2Dlg::OnPaint() {
    if (IsMinimized()) {
        DrawIconCentred(IDR_MAINFRAME);
        return;
    }
    DefaultPaint();
    // Focus goes to the aircraft list when a panel was found, otherwise to the port list for a
    // manual choice.
    SetFocusItem(session_.panelFound ? IDC_AIRCRAFT : IDC_PORT);
}

// Returning true swallows the key, so Enter and Esc never reach the default dialog handling.
bool CKestov2Dlg::PreTranslateKeyDown(int virtualKey) {
    // Neither Enter nor Esc may end the dialog: only a close, "CMDEXIT" or a load failure.
    return virtualKey == kKeyReturn || virtualKey == kKeyEscape;
}

bool CKestov2Dlg::ReadAircraftProfile(int number) {
    if (!::ReadAircraftProfile(session_, number, 0, true))
        return false;
    EnableItem(IDC_LOAD_MODULE, true);
    return true;
}

void CKestov2Dlg::OnCbnSelchangeAircraft() {
    // List index to 1-based profile number: index 0 is profile 1, and no selection (-1) gives 0.
    int number = ListSelection(IDC_AIRCRAFT) + 1;
    if (ChooseAircraftProfile(session_, number, 0, true))
        EnableItem(IDC_LOAD_MODULE, true);
    else
        SetItemText(IDC_AIRCRAFT, kSelectAircraft);
}

void CKestov2Dlg::OnBnClickedRetry() {
    WriteRetryOption(session_, IsItemChecked(IDC_RETRY));
}

void CKestov2Dlg::OnCbnSelchangePort() {
    // The steps below follow a fixed order. The reset goes out while the link threads still run,
    // the threads stop before the module is unloaded, and the state is cleared before the new
    // search.
    if (RefusePortChangeWithModule())
        return;
    SendResetToPanel(session_);
    StopLinkAndClosePort(session_);
    UnloadModule();
    ResetLinkState(session_);
    ShowSearching();
    PauseMs(100);
    int selected = ListSelection(IDC_PORT);
    // A negative selection (none) searches as entry 0, "AUTO", trying every port.
    if (SearchPanelPorts(session_, selected < 0 ? 0 : selected, *this)) {
        ShowPanelTypeTitle();
        // The port entry the search settled on is remembered for the next start-up.
        RememberPanelPort(session_, session_.portEntry);
    } else {
        SetTitle(kTitleNotFound);
    }
}

void CKestov2Dlg::CloseSequence() {
    // closed_ makes the destructor do nothing after an earlier explicit call.
    if (closed_)
        return;
    closed_ = true;
    KillTimer(kRetryTimer);
    SendResetToPanel(session_);
    StopLinkAndClosePort(session_);
    // close_FP_CMD is called only when a module bound it.
    if (session_.module.closeFpCmd)
        session_.module.closeFpCmd();
    // The module libraries stay loaded until the process ends.
}

CAboutDlg::CAboutDlg() : CUiDialog(IDD_ABOUTBOX) {}

bool CKestov2App::InitInstance() {
    UiInitCommonControls();
    CKestov2Dlg dialog;
    dialog.DoModal();
    return false; // the dialog has ended: so does the program
}
