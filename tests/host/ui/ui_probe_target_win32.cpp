// ui_probe_target: the hub's main dialog shown for real through CUiDialog, for the tests
// that drive it from outside with dlg-probe.
//
//   ui_probe_target [--title TEXT] [--template ID]
//
// It fills the port and aircraft lists, has a worker thread post 500 counter texts to the
// Rx count field and "END" to the Rx head (then prints "posted"), prints every click and
// selection change ("command: ID CODE"), answers "T" with a message box (caption
// "Probe Box", then "msgbox: RESULT"), opens the About box from the system menu ("about:
// RESULT"), swallows Enter and Esc as the hub does, and when it is closed prints what it
// reads back through CUiDialog ("read-...: ID VALUE") and "result: N". When the dialog cannot
// be made (--template names a dialog the program does not have, or the system fails), it says
// so with the system's error code on standard error and ends with exit code 1.
#include "resource.h"
#include "ui.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <string>
#include <thread>

namespace {
std::mutex printLock;

void Print(const char* format, ...) {
    std::lock_guard<std::mutex> guard(printLock);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

class CProbeTarget : public CUiDialog {
  public:
    CProbeTarget(int templateId, const char* title) : CUiDialog(templateId), title_(title) {}
    ~CProbeTarget() override {
        if (worker_.joinable())
            worker_.join();
    }

  protected:
    bool OnInitDialog() override {
        SetTitle(title_);
        char about[64];
        if (UiLoadString(IDS_ABOUTBOX, about, sizeof about) > 0)
            AppendSystemMenuEntry(IDM_ABOUTBOX, about);
        SetIconResource(IDR_MAINFRAME);
        for (const char* port : {"AUTO", "COM1", "COM2", "COM3"})
            ListAdd(IDC_PORT, port);
        ListSelect(IDC_PORT, 0);
        ListAdd(IDC_AIRCRAFT, "Alpha");
        ListAdd(IDC_AIRCRAFT, "Bravo");
        SetItemText(IDC_AIRCRAFT, "Select Aircraft");
        SetItemText(IDC_PANEL_TYPE, "N/A");
        SetItemText(IDC_PANEL_VERSION, "N/A");
        worker_ = std::thread([this] {
            for (int i = 0; i < 500; ++i)
                PostItemText(IDC_RX_COUNT, std::to_string(i).c_str());
            PostItemText(IDC_RX_HEAD, "END");
            Print("posted");
        });
        return true;
    }

    void OnCommand(int controlId, int notification) override {
        if (notification == kNotifyClicked || notification == kNotifySelChange)
            Print("command: %d %d", controlId, notification);
        if (controlId == IDC_SEND_TEST && notification == kNotifyClicked) {
            int answer = UiMessageBox(this, "Probe text\nsecond line", "Probe Box", UiIcon::Stop,
                                      UiButtons::OkCancel);
            Print("msgbox: %d", answer);
        }
        if (controlId == kIdCancel)
            ReportReadBack();
        CUiDialog::OnCommand(controlId, notification);
    }

    void OnSysCommand(unsigned command) override {
        Print("syscmd: 0x%04X", command);
        if (command == IDM_ABOUTBOX) {
            CUiDialog about(IDD_ABOUTBOX);
            Print("about: %d", about.DoModal(this));
            return;
        }
        DefaultSysCommand(command);
    }

    bool PreTranslateKeyDown(int virtualKey) override {
        return virtualKey == kKeyReturn || virtualKey == kKeyEscape;
    }

  private:
    void ReportReadBack() {
        char text[64];
        GetTitle(text, sizeof text);
        Print("read-title: %s", text);
        GetItemText(IDC_TX_HEAD, text, sizeof text);
        Print("read-text: %d %s", IDC_TX_HEAD, text);
        GetItemText(IDC_RX_HEAD, text, sizeof text);
        Print("read-text: %d %s", IDC_RX_HEAD, text);
        Print("read-check: %d %d", IDC_TEST, IsItemChecked(IDC_TEST) ? 1 : 0);
        Print("read-selection: %d %d", IDC_PORT, ListSelection(IDC_PORT));
    }

    const char* title_;
    std::thread worker_;
};
} // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    const char* title = "Ksv2 Probe Target";
    int templateId = IDD_MAIN;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--title") == 0)
            title = argv[++i];
        else if (std::strcmp(argv[i], "--template") == 0)
            templateId = std::atoi(argv[++i]);
    }
    UiInitCommonControls();
    CProbeTarget dialog(templateId, title);
    int result = dialog.DoModal();
    if (result == -1) {
        // Read at once: the dialog's window was the system's last call.
        unsigned long error = GetLastError();
        std::fprintf(stderr,
                     "ui_probe_target: cannot make its dialog %d: CreateDialogParam failed "
                     "(error %lu)\n",
                     templateId, error);
        std::fflush(stderr);
    }
    Print("result: %d", result);
    return result == -1 ? 1 : 0;
}
