// CHubPanelDialog: the port list, the search's screen, the monitors and the test record.
#include "hub_panel_dialog.h"

#include "module_host.h"
#include "panel_controls.h"

#include <cstdio>
#include <cstring>

namespace {
// Splits a record for the monitor: the group (3 characters) and the rest (up to 5).
void SplitRecord(const PanelRecord& record, char head[4], char tail[6]) {
    // The size of 4 and the "%.3s" precision both keep at most 3 characters, so "SPD250" gives the
    // head "SPD".
    std::snprintf(head, 4, "%.3s", record.text);
    // The tail starts after the group only when the text is longer than 3 characters, so "SPD250"
    // gives "250". A text of 3 characters or fewer gives an empty tail. Only 5 characters are
    // kept, so "ALT12345X" gives "12345".
    std::snprintf(tail, 6, "%.5s", std::strlen(record.text) > 3 ? record.text + 3 : "");
}
} // namespace

CHubPanelDialog::CHubPanelDialog(int templateId, UiModule module, PanelSession& session)
    : CUiDialog(templateId, module), session_(session) {}

void CHubPanelDialog::FillPortList() {
    ListReset(IDC_PORT);
    // Position 0 of this list is the one SearchPanelPorts treats as "AUTO", so the names must stay
    // in this order.
    for (int entry = 0; entry < kPortListEntries; ++entry) {
        char name[8];
        FormPortEntryName(entry, name, sizeof name);
        ListAdd(IDC_PORT, name);
    }
}

void CHubPanelDialog::ShowPanelTypeTitle() {
    char title[32];
    // A panel type too long for the 32 bytes is cut to fit rather than overflowing.
    std::snprintf(title, sizeof title, "Kestov2-%s", session_.link.panelType);
    SetTitle(title);
}

void CHubPanelDialog::ShowNoPanel() {
    SetTitle(kTitleNoPanel);
    SetItemText(IDC_PANEL_TYPE, kNotAvailable);
    SetItemText(IDC_PANEL_VERSION, kNotAvailable);
    SetItemText(IDC_AIRCRAFT, kSelectAircraft);
}

void CHubPanelDialog::ShowSearching() {
    EnableItem(IDC_AIRCRAFT, true);
    EnableItem(IDC_LOAD_MODULE, false);
    SetTitle(kTitleSearching);
    SetItemText(IDC_PANEL_TYPE, kNotAvailable);
    SetItemText(IDC_PANEL_VERSION, kNotAvailable);
}

void CHubPanelDialog::ShowTryingPort(const char* portName) {
    char title[40];
    std::snprintf(title, sizeof title, "Kestov2-%s", portName);
    SetTitle(title);
}

// Selects the entry of the port that answered. It then empties the aircraft list so that the
// AddProfileName calls that follow fill it afresh.
void CHubPanelDialog::ShowPanelAnswered(int portEntry, const char* type, const char* version) {
    ListSelect(IDC_PORT, portEntry);
    SetItemText(IDC_PANEL_TYPE, type);
    SetItemText(IDC_PANEL_VERSION, version);
    SetItemText(IDC_AIRCRAFT, kSelectAircraft);
    ListReset(IDC_AIRCRAFT);
}

void CHubPanelDialog::AddProfileName(const char* name) {
    ListAdd(IDC_AIRCRAFT, name);
}

void CHubPanelDialog::ShowPanelAccepted() {
    EnableItem(IDC_PORT, false);
}

void CHubPanelDialog::ShowRxRecord(const PanelRecord& record, std::int32_t repeatCount) {
    // The 12 bytes of count hold any 32-bit value with its sign, for example "-2147483648" (11
    // characters) plus the terminator.
    char head[4], tail[6], count[12];
    SplitRecord(record, head, tail);
    std::snprintf(count, sizeof count, "%d", static_cast<int>(repeatCount));
    PostItemText(IDC_RX_HEAD, head);
    PostItemText(IDC_RX_TAIL, tail);
    PostItemText(IDC_RX_COUNT, count);
}

void CHubPanelDialog::ShowTxRecord(const PanelRecord& record) {
    char head[4], tail[6];
    SplitRecord(record, head, tail);
    PostItemText(IDC_TX_HEAD, head);
    PostItemText(IDC_TX_TAIL, tail);
}

void CHubPanelDialog::RequestClose() {
    PostClose();
}

bool CHubPanelDialog::RefusePortChangeWithModule() {
    // With no module ready it returns false and shows nothing, so the port change goes on.
    if (!session_.moduleReady)
        return false;
    char text[160];
    // If the panel type would make the message longer than 160 bytes, the message is cut.
    std::snprintf(text, sizeof text,
                  "Port is connected to a panel(%s) and FS Module Loaded.\nRun Kestov2 for each "
                  "panel.",
                  session_.link.panelType);
    UiMessageBox(this, text, "Kestov2", UiIcon::Stop);
    return true;
}

void CHubPanelDialog::SendTypedTestRecord() {
    // When the test display is off, the Tx fields are not read at all.
    if (!session_.link.testDisplay)
        return;
    // The buffers start zeroed, so a failed or empty read sends empty parts. Sizes 4 and 6 cap the
    // parts at 3 and 5 characters, the same split the monitors use.
    char head[4] = {}, tail[6] = {};
    GetItemText(IDC_TX_HEAD, head, sizeof head);
    GetItemText(IDC_TX_TAIL, tail, sizeof tail);
    SendTestRecord(session_, head, tail);
}
