// The panel records, "Connect", the live link and the shut-down.
#include "panel_links.h"

#include "link_threads.h"
#include "module_host.h"
#include "panel_dlg.h"

namespace {
// Constructed before PanelLinks (same file, earlier): the records refer to it.
LinkChannel sharedChannel(kXplmRxSlots, kXplmTxSlots);
// Null while no record's link runs; only compared by address in IsLiveRecord, never dereferenced
// here.
const CPanelLink* liveRecord = nullptr;
UiModule pluginModule = nullptr;
} // namespace

CPanelLink PanelLinks[kPanelLinkCount];
int CurrentPanel = 0;

// Every record's link is built on the one shared channel, and its session on that link, so link
// must stay declared before session.
CPanelLink::CPanelLink() : link(sharedChannel), session(link) {}

CPanelLink::~CPanelLink() {
    StopLinkThreads(link);
}

void SetPluginModule(UiModule module) {
    pluginModule = module;
}

UiModule PluginModule() {
    return pluginModule;
}

void ConnectPanel() {
    // CurrentPanel moves on only when its record already has a dialog: with records 0 to 2 bound
    // and CurrentPanel at 2, "Connect" binds record 3; at 9 with a dialog it returns.
    if (PanelLinks[CurrentPanel].dialog) {
        if (CurrentPanel == kPanelLinkCount - 1)
            return; // all ten records are in use
        ++CurrentPanel;
    }
    CPanelLink& record = PanelLinks[CurrentPanel];
    CPanelDlg* dialog = new CPanelDlg(record);
    if (!dialog->CreateModeless()) {
        // CurrentPanel still names this dialog-less record, so the next "Connect" uses it rather
        // than moving on.
        delete dialog; // not reported; the next "Connect" tries this record again
        return;
    }
    record.dialog = dialog;
    dialog->MoveToScreenCorner();
}

void SetLiveRecord(const CPanelLink* record) {
    liveRecord = record;
}

bool IsLiveRecord(const CPanelLink* record) {
    return record != nullptr && record == liveRecord;
}

void StopLiveLink() {
    // Set before the joins so that the threads see it and end; it is not cleared here.
    sharedChannel.stopLinks = true;
    for (CPanelLink& record : PanelLinks)
        JoinLinkThreads(record.link);
    // Emptied only after every join, so no link thread can put anything back into the queues.
    sharedChannel.rxQueue.Clear();
    sharedChannel.txQueue.Clear();
    liveRecord = nullptr;
}

void ResetAndStopLiveLink() {
    for (CPanelLink& record : PanelLinks)
        if (IsLiveRecord(&record))
            SendResetToPanel(record.session);
    StopLiveLink();
}

void ShutDownPanels() {
    // The reset goes out while the live link still runs, before any port is closed below.
    ResetAndStopLiveLink();
    for (CPanelLink& record : PanelLinks) {
        record.link.panelPort.Close();
        UnloadModule(record.session);
        record.link.observer = nullptr;
        delete record.dialog;
        record.dialog = nullptr;
        ResetLinkState(record.session);
        ClearCmdReply(record.session);
    }
    // Back to 0, so the next "Connect" starts again at the first record.
    CurrentPanel = 0;
}
