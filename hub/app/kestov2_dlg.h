// CKestov2Dlg: the hub's main dialog, and with it the hub's link context.
//
// The dialog runs the start-up (port memory and search, the last profile, the automatic
// load), shows the panel's type and version, offers the aircraft list, the Load button and
// the retry option, hosts the test display of the link traffic, handles the port change,
// and runs the close sequence when it ends. It is also where the link threads report: the
// monitor texts and the close request after "CMDEXIT" are posted to its window. The logic
// of each step is hub/core's, over the dialog's one panel session.
#pragma once

#include "hub_panel_dialog.h"
#include "link_context.h"
#include "panel_session.h"

// The retry timer of a module whose simulator is not running yet.
constexpr unsigned kRetryTimer = 1;
constexpr unsigned kRetryPeriodMs = 5000;

class CKestov2Dlg : public CHubPanelDialog {
  public:
    CKestov2Dlg();
    ~CKestov2Dlg() override; // runs the close sequence

    // The close sequence: "CMDRST" to a found panel, stop the link threads, close the port,
    // close_FP_CMD. Runs once; later calls do nothing.
    void CloseSequence();

    LinkContext& Link() { return link_; }
    bool PanelFound() const { return session_.panelFound; }
    bool ModuleReady() const { return session_.moduleReady; }
    const AircraftProfile& Profile() const { return session_.profile; }

  protected:
    bool OnInitDialog() override;
    void OnCommand(int controlId, int notification) override;
    void OnTimer(unsigned timerId) override;
    void OnSysCommand(unsigned command) override;
    void OnPaint() override;
    bool PreTranslateKeyDown(int virtualKey) override;

    // Aircraft profiles.
    bool ReadAircraftProfile(int number);
    void OnCbnSelchangeAircraft();
    void OnBnClickedRetry();

    // Module host (kestov2_module.cpp).
    void OnBnClickedLoadModule();
    void OnRetryTimer();
    void UnloadModule();

    // Port change.
    void OnCbnSelchangePort();

  private:
    void CompleteModuleStart();
    void ShowFoundPanel();

    LinkContext link_{kHubRxSlots, kHubTxSlots};
    PanelSession panel_{link_};
    bool closed_ = false;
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
