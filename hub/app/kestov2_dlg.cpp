// CKestov2Dlg: start-up, message dispatch, test display, port change and close sequence.
#include "kestov2_dlg.h"

#include "clock.h"
#include "link_threads.h"
#include "link_words.h"
#include "profile.h"
#include "resource.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr const char kTitleNoPanel[] = "Kestov2-Set COMx Manually";
constexpr const char kTitleSearching[] = "Kestov2-Searching...";
constexpr const char kTitleNotFound[] = "Kestov2-NOT FOUND";
constexpr const char kNotAvailable[] = "N/A";
constexpr const char kSelectAircraft[] = "Select Aircraft";
constexpr int kPortCount = 99;
// Pause that lets the writer send "CMDRST" before the link stops.
constexpr std::uint32_t kResetDrainMs = 1000;

// Splits a record for the monitor: the group (3 characters) and the rest (up to 5).
void SplitRecord(const PanelRecord& record, char head[4], char tail[6]) {
    std::snprintf(head, 4, "%.3s", record.text);
    std::snprintf(tail, 6, "%.5s", std::strlen(record.text) > 3 ? record.text + 3 : "");
}
} // namespace

CKestov2Dlg::CKestov2Dlg() : CUiDialog(IDD_MAIN) {
    link_.pollInterval = 0;
    link_.observer = this;
}

CKestov2Dlg::~CKestov2Dlg() {
    CloseSequence();
    link_.observer = nullptr;
}

void CKestov2Dlg::FillPortList() {
    ListReset(IDC_PORT);
    ListAdd(IDC_PORT, "AUTO");
    for (int n = 1; n <= kPortCount; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "COM%d", n);
        ListAdd(IDC_PORT, name);
    }
}

bool CKestov2Dlg::OnInitDialog() {
    char aboutEntry[64];
    if (UiLoadString(IDS_ABOUTBOX, aboutEntry, sizeof aboutEntry) > 0)
        AppendSystemMenuEntry(IDM_ABOUTBOX, aboutEntry);
    SetIconResource(IDR_MAINFRAME);
    FillPortList();
    SearchRememberedThenAllPorts();
    if (!panelFound_) {
        SetTitle(kTitleNoPanel);
        SetItemText(IDC_PANEL_TYPE, kNotAvailable);
        SetItemText(IDC_PANEL_VERSION, kNotAvailable);
        SetItemText(IDC_AIRCRAFT, kSelectAircraft);
        return true;
    }
    char title[32];
    std::snprintf(title, sizeof title, "Kestov2-%s", link_.panelType);
    SetTitle(title);

    char lastSelection[5] = {};
    ProfileReadText(link_.panelType, "LastSelection", "", lastSelection, sizeof lastSelection,
                    panelIniPath_);
    int number = ProfileParseInt(lastSelection);
    if (number > 0) {
        ListSelect(IDC_AIRCRAFT, number - 1);
        if (ReadAircraftProfile(number)) {
            char retry[5] = {};
            ProfileReadText(link_.panelType, "Retry", "", retry, sizeof retry, panelIniPath_);
            if (FlagIsYes(retry)) {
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
        if (notification == kNotifyClicked)
            link_.testDisplay = IsItemChecked(IDC_TEST);
        return;
    case IDC_SHOW_DSP:
        if (notification == kNotifyClicked)
            link_.showDspTraffic = IsItemChecked(IDC_SHOW_DSP);
        return;
    case IDC_SEND_TEST:
        if (notification == kNotifyClicked)
            OnBnClickedSendTest();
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
    SetFocusItem(panelFound_ ? IDC_AIRCRAFT : IDC_PORT);
}

bool CKestov2Dlg::PreTranslateKeyDown(int virtualKey) {
    // Neither Enter nor Esc may end the dialog: only a close, "CMDEXIT" or a load failure.
    return virtualKey == kKeyReturn || virtualKey == kKeyEscape;
}

void CKestov2Dlg::ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) {
    char head[4], tail[6], count[12];
    SplitRecord(record, head, tail);
    std::snprintf(count, sizeof count, "%d", static_cast<int>(repeatCount));
    PostItemText(IDC_RX_HEAD, head);
    PostItemText(IDC_RX_TAIL, tail);
    PostItemText(IDC_RX_COUNT, count);
}

void CKestov2Dlg::ShowTxRecord(const PanelRecord& record) {
    char head[4], tail[6];
    SplitRecord(record, head, tail);
    PostItemText(IDC_TX_HEAD, head);
    PostItemText(IDC_TX_TAIL, tail);
}

void CKestov2Dlg::RequestClose() {
    PostClose();
}

void CKestov2Dlg::OnBnClickedSendTest() {
    if (!link_.testDisplay)
        return;
    char head[4] = {}, tail[6] = {}, text[9];
    GetItemText(IDC_TX_HEAD, head, sizeof head);
    GetItemText(IDC_TX_TAIL, tail, sizeof tail);
    std::snprintf(text, sizeof text, "%s%s", head, tail);
    QueueForPanel(link_, text); // dropped when the queue is full
}

void CKestov2Dlg::StopLinkAndClosePort() {
    StopLinkThreads(link_);
    link_.panelPort.Close();
}

void CKestov2Dlg::ResetLinkState() {
    panelFound_ = false;
    moduleReady_ = false;
    link_.moduleLoaded = false;
    link_.testDisplay = false;
    link_.showDspTraffic = false;
    link_.stopLinks = false;
    link_.repeatCount = 0;
    link_.panelType[0] = '\0';
    link_.panelVersion[0] = '\0';
}

void CKestov2Dlg::OnCbnSelchangePort() {
    if (moduleReady_) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Port is connected to a panel(%s) and FS Module Loaded.\nRun Kestov2 for "
                      "each panel.",
                      link_.panelType);
        UiMessageBox(this, text, "Kestov2", UiIcon::Stop);
        return;
    }
    if (panelFound_) {
        QueueForPanel(link_, kCmdReset);
        PauseMs(kResetDrainMs);
    }
    StopLinkAndClosePort();
    UnloadModule();
    ResetLinkState();
    EnableItem(IDC_AIRCRAFT, true);
    EnableItem(IDC_LOAD_MODULE, false);
    SetTitle(kTitleSearching);
    SetItemText(IDC_PANEL_TYPE, kNotAvailable);
    SetItemText(IDC_PANEL_VERSION, kNotAvailable);
    PauseMs(100);
    int selected = ListSelection(IDC_PORT);
    if (SearchPanelPorts(selected < 0 ? 0 : selected)) {
        char title[32];
        std::snprintf(title, sizeof title, "Kestov2-%s", link_.panelType);
        SetTitle(title);
        RememberPanelPort(ListSelection(IDC_PORT));
    } else {
        SetTitle(kTitleNotFound);
    }
}

void CKestov2Dlg::CloseSequence() {
    if (closed_)
        return;
    closed_ = true;
    KillTimer(kRetryTimer);
    if (panelFound_) {
        QueueForPanel(link_, kCmdReset);
        PauseMs(kResetDrainMs);
    }
    StopLinkAndClosePort();
    if (closeFpCmd_)
        closeFpCmd_();
    // The module libraries stay loaded until the process ends.
}

CAboutDlg::CAboutDlg() : CUiDialog(IDD_ABOUTBOX) {}

bool CKestov2App::InitInstance() {
    UiInitCommonControls();
    CKestov2Dlg dialog;
    dialog.DoModal();
    return false; // the dialog has ended: so does the program
}
