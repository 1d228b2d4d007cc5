// CHubPanelDialog: what Kestov2's main dialog and the X-Plane hub's panel dialogs share on
// the screen.
//
// Both show one panel session: the port list, the search's titles and fields, the profile
// list, the Rx and Tx monitors written from the link threads, and the test record typed
// into the Tx fields. The logic behind them is hub/core's; this class only shows it.
#pragma once

#include "link_context.h"
#include "panel_search.h"
#include "panel_session.h"
#include "ui.h"

#include <cstdint>

constexpr const char kTitleNoPanel[] = "Kestov2-Set COMx Manually";
constexpr const char kTitleSearching[] = "Kestov2-Searching...";
constexpr const char kTitleNotFound[] = "Kestov2-NOT FOUND";
constexpr const char kNotAvailable[] = "N/A";
constexpr const char kSelectAircraft[] = "Select Aircraft";

class CHubPanelDialog : public CUiDialog, public LinkObserver, public PanelSearchView {
  public:
    // session: the panel this dialog shows; it outlives the dialog.
    CHubPanelDialog(int templateId, UiModule module, PanelSession& session);

    // LinkObserver: called on the link threads; each only posts to the window.
    void ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) override;
    void ShowTxRecord(const PanelRecord& record) override;
    void RequestClose() override;

    // PanelSearchView, on the user-interface thread.
    void ShowTryingPort(const char* portName) override;
    void ShowPanelAnswered(int portEntry, const char* type, const char* version) override;
    void AddProfileName(const char* name) override;
    void ShowPanelAccepted() override;

  protected:
    // "AUTO", then COM1 to COM99 in IDC_PORT.
    void FillPortList();
    // Title "Kestov2-" followed by the panel type.
    void ShowPanelTypeTitle();
    // The start-up's result when no panel was found.
    void ShowNoPanel();
    // The port change's first screen: aircraft list on, Load off, "Searching", "N/A".
    void ShowSearching();
    // The port change's first step: while a module runs for the panel, tells the user and
    // answers true (the change is refused).
    bool RefusePortChangeWithModule();
    // OnBnClickedSendTest: the Tx fields as one record for the panel (test display on).
    void SendTypedTestRecord();

    PanelSession& session_;
};
