// The plug-in hub's panel records: PanelLinks, CurrentPanel, and the one live link.
//
// Each CPanelLink is one panel: its own port, CmdReply, flags and threads (a LinkContext),
// its session (profile, module) and the panel dialog "Connect" bound to it. All records
// share one pair of queues and one StopLinks (the LinkChannel), so only one record's link
// runs at a time: the live record. Stopping it empties both queues, so that nothing of one
// panel reaches another panel's module or port. Everything here runs on the simulator's
// main thread.
#pragma once

#include "link_context.h"
#include "panel_session.h"
#include "ui.h"

constexpr int kPanelLinkCount = 10;

class CPanelDlg;

struct CPanelLink {
    CPanelLink();
    ~CPanelLink(); // stops the record's threads if they still run; the port closes
    CPanelLink(const CPanelLink&) = delete;
    CPanelLink& operator=(const CPanelLink&) = delete;

    LinkContext link;
    PanelSession session;
    CPanelDlg* dialog = nullptr; // bound by "Connect" for the life of the plug-in
};

extern CPanelLink PanelLinks[kPanelLinkCount];
extern int CurrentPanel;

// The library's own module handle, whose resources hold IDD_PANEL (null on the host).
void SetPluginModule(UiModule module);
UiModule PluginModule();

// "Connect": binds a new panel dialog to the next free record (see the menu); nothing once
// all ten records have one, or when the dialog cannot be made.
void ConnectPanel();

// Marks record as the one whose link runs now (after a successful search).
void SetLiveRecord(const CPanelLink* record);
// True when record's link is the one running.
bool IsLiveRecord(const CPanelLink* record);

// Sets StopLinks, waits until every record's link threads have ended, and empties both
// queues. StopLinks stays set; no record is live afterwards.
void StopLiveLink();

// When a record is live and its panel found: queues "CMDRST" and waits until the writer
// sent it, then StopLiveLink. Otherwise only StopLiveLink.
void ResetAndStopLiveLink();

// Everything the plug-in started, ended before its code is unloaded: the live panel gets
// "CMDRST", every link is stopped and joined, every port closed, every module closed and
// freed, every dialog destroyed. The records are free again afterwards.
void ShutDownPanels();
