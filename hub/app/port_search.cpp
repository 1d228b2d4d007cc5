// Panel detection and port memory: trying ports, reading the panel's profile list, and
// remembering in ".\Kestov2.ini" which panel type was found on which port.
#include "kestov2_dlg.h"

#include "clock.h"
#include "handshake.h"
#include "link_threads.h"
#include "profile.h"
#include "resource.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr const char kPortMemoryPath[] = ".\\Kestov2.ini";
constexpr const char kPortSection[] = "Port";
constexpr int kRememberedPorts = 99;

void PortKey(int port, char* key, std::size_t size) {
    std::snprintf(key, size, "COM%d", port);
}
} // namespace

bool CKestov2Dlg::SearchPanelPorts(int portIndex) {
    panelFound_ = false;
    // portIndex is a position in IDC_PORT; a nonzero one tries only that entry.
    int first = portIndex, last = portIndex;
    if (portIndex == 0) { // "AUTO": every port of the list in turn
        first = 1;
        // The range runs from entry 1 to the last entry, which is ListCount minus 1.
        last = ListCount(IDC_PORT) - 1;
    }
    for (int entry = first; entry <= last; ++entry) {
        char portName[16] = {};
        // Entries whose text cannot be read are skipped.
        if (ListItemText(IDC_PORT, entry, portName, sizeof portName) <= 0)
            continue;
        char device[32], title[40];
        // Forms the device path, for example "COM12" becomes "\\.\COM12".
        std::snprintf(device, sizeof device, "\\\\.\\%s", portName);
        // Cleared before connecting so the new link threads are not told to stop at once.
        link_.stopLinks = false;
        std::snprintf(title, sizeof title, "Kestov2-%s", portName);
        SetTitle(title);
        PauseMs(1);
        if (!ConnectPanel(device, link_))
            continue;

        ListSelect(IDC_PORT, entry);
        SetItemText(IDC_PANEL_TYPE, link_.panelType);
        SetItemText(IDC_PANEL_VERSION, link_.panelVersion);
        SetItemText(IDC_AIRCRAFT, "Select Aircraft");
        FormPanelIniPath(link_.panelType, panelIniPath_);
        ListReset(IDC_AIRCRAFT);
        // Reads "Aircraft1", "Aircraft2" and so on up to the first empty name, so a gap ends the
        // list.
        for (int k = 1;; ++k) {
            char key[24], name[kProfileNameSize] = {};
            std::snprintf(key, sizeof key, "Aircraft%d", k);
            if (ProfileReadText(link_.panelType, key, "", name, sizeof name, panelIniPath_) <= 0)
                break;
            ListAdd(IDC_AIRCRAFT, name);
        }
        // The panel counts as found only with at least one profile. Otherwise its threads are
        // stopped, the port is closed, and the next entry is tried.
        if (ListCount(IDC_AIRCRAFT) > 0) {
            panelFound_ = true;
            EnableItem(IDC_PORT, false);
            return true;
        }
        StopLinkThreads(link_);
        link_.panelPort.Close();
    }
    return false;
}

void CKestov2Dlg::RememberPanelPort(int portIndex) {
    // Entry 0 ("AUTO") and no selection (-1) are never written.
    if (portIndex < 1)
        return;
    char key[8];
    PortKey(portIndex, key, sizeof key);
    ProfileWriteText(kPortSection, key, link_.panelType, kPortMemoryPath);
}

void CKestov2Dlg::SearchRememberedThenAllPorts() {
    // Only ports with a remembered entry are tried, and the loop stops at the first panel found.
    for (int port = 1; port <= kRememberedPorts && !panelFound_; ++port) {
        char key[8], remembered[8] = {};
        PortKey(port, key, sizeof key);
        // A size of 7 keeps at most 6 characters of the remembered type.
        if (ProfileReadText(kPortSection, key, "", remembered, 7, kPortMemoryPath) <= 0)
            continue;
        // The entry is rewritten only when the panel found there now has a different type.
        if (SearchPanelPorts(port) && std::strcmp(remembered, link_.panelType) != 0)
            RememberPanelPort(port);
    }
    // The search of every port runs only when no remembered port gave a panel.
    if (!panelFound_ && SearchPanelPorts(0))
        RememberPanelPort(ListSelection(IDC_PORT));
}
