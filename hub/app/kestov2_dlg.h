// CKestov2Dlg: the hub's main dialog, and with it the hub's link context.
//
// The dialog runs the start-up (port memory and search, the last profile, the automatic
// load), shows the panel's type and version, offers the aircraft list, the Load button and
// the retry option, hosts the test display of the link traffic, handles the port change,
// and runs the close sequence when it ends. It is also where the link threads report: the
// monitor texts and the close request after "CMDEXIT" are posted to its window.
#pragma once

#include "aircraft_profile.h"
#include "library.h"
#include "link_context.h"
#include "ui.h"

#include <cstdint>

// The retry timer of a module whose simulator is not running yet.
constexpr unsigned kRetryTimer = 1;
constexpr unsigned kRetryPeriodMs = 5000;

class CKestov2Dlg : public CUiDialog, public LinkObserver {
  public:
    CKestov2Dlg();
    ~CKestov2Dlg() override; // runs the close sequence

    // The close sequence: "CMDRST" to a found panel, stop the link threads, close the port,
    // close_FP_CMD. Runs once; later calls do nothing.
    void CloseSequence();

    LinkContext& Link() { return link_; }
    bool PanelFound() const { return panelFound_; }
    bool ModuleReady() const { return moduleReady_; }
    const AircraftProfile& Profile() const { return profile_; }

    // LinkObserver: called on the link threads; each only posts to the window.
    void ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) override;
    void ShowTxRecord(const PanelRecord& record) override;
    void RequestClose() override;

  protected:
    bool OnInitDialog() override;
    void OnCommand(int controlId, int notification) override;
    void OnTimer(unsigned timerId) override;
    void OnSysCommand(unsigned command) override;
    void OnPaint() override;
    bool PreTranslateKeyDown(int virtualKey) override;

    // Port detection and port memory (port_search.cpp).
    bool SearchPanelPorts(int portIndex);
    void SearchRememberedThenAllPorts();
    void RememberPanelPort(int portIndex);

    // Aircraft profiles (profile_choice.cpp).
    bool ReadAircraftProfile(int number);
    void OnCbnSelchangeAircraft();
    void OnBnClickedRetry();

    // Module host (module_host.cpp).
    void OnBnClickedLoadModule();
    void OnRetryTimer();
    void UnloadModule();

    // Test display and port change (this file's .cpp).
    void OnBnClickedSendTest();
    void OnCbnSelchangePort();

  private:
    void FillPortList();
    void SendPresets();
    void CompleteModuleStart();
    void ReleaseModuleLibraries();
    void StopLinkAndClosePort();
    void ResetLinkState();

    LinkContext link_{kHubRxSlots, kHubTxSlots};
    bool panelFound_ = false;
    bool moduleReady_ = false;
    bool closed_ = false;
    AircraftProfile profile_{};
    char panelIniPath_[kPanelIniPathSize] = {};

    LibraryHandle moduleExLibrary_ = nullptr;
    LibraryHandle moduleLibrary_ = nullptr;
    InitFpCmdEntry initFpCmd_ = nullptr;
    CloseFpCmdEntry closeFpCmd_ = nullptr;
    std::int32_t sleepTimeMs_ = 0;
};

// CAboutDlg: the About box.
class CAboutDlg : public CUiDialog {
  public:
    CAboutDlg();
};

// CKestov2App: the application object; its start runs the main dialog modally.
class CKestov2App : public CUiApp {
  public:
    bool InitInstance() override;
};
