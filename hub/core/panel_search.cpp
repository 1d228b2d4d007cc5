// Panel detection and port memory: trying ports, reading the panel's profile list, and
// remembering in ".\Kestov2.ini" which panel type was found on which port.
#include "panel_search.h"

#include "clock.h"
#include "handshake.h"
#include "link_threads.h"
#include "module_host.h"
#include "profile.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr const char kPortSection[] = "Port";
constexpr int kRememberedPorts = 99;

void PortKey(int port, char* key, std::size_t size) {
    std::snprintf(key, size, "COM%d", port);
}

// Lists the profile names of the panel INI file; returns how many there are.
int ListProfileNames(PanelSession& session, PanelSearchView& view) {
    int count = 0;
    for (int k = 1;; ++k) {
        char key[24], name[kProfileNameSize] = {};
        std::snprintf(key, sizeof key, "Aircraft%d", k);
        if (ProfileReadText(session.link.panelType, key, "", name, sizeof name,
                            session.panelIniPath) <= 0)
            return count;
        view.AddProfileName(name);
        ++count;
    }
}
} // namespace

void FormPortEntryName(int entry, char* name, std::size_t size) {
    if (entry <= 0)
        std::snprintf(name, size, "AUTO");
    else
        PortKey(entry, name, size);
}

bool SearchPanelPorts(PanelSession& session, int portEntry, PanelSearchView& view) {
    LinkContext& link = session.link;
    session.panelFound = false;
    int first = portEntry, last = portEntry;
    if (portEntry <= 0) { // "AUTO": every port of the list in turn
        first = 1;
        last = kPortListEntries - 1;
    }
    if (last >= kPortListEntries)
        return false;
    for (int entry = first; entry <= last; ++entry) {
        char portName[16], device[32];
        FormPortEntryName(entry, portName, sizeof portName);
        std::snprintf(device, sizeof device, "\\\\.\\%s", portName);
        // No link thread runs here (a failed attempt joins its threads; the callers stop the
        // link before a search). What the last one left, a command still queued or an answer
        // that came after its wait, must not reach this port's handshake.
        DiscardLinkLeftovers(session);
        link.stopLinks = false;
        view.ShowTryingPort(portName);
        PauseMs(1);
        if (!ConnectPanel(device, link))
            continue;

        view.ShowPanelAnswered(entry, link.panelType, link.panelVersion);
        FormPanelIniPath(link.panelType, session.panelIniPath);
        if (ListProfileNames(session, view) > 0) {
            session.panelFound = true;
            session.portEntry = entry;
            view.ShowPanelAccepted();
            return true;
        }
        StopLinkThreads(link);
        link.panelPort.Close();
    }
    return false;
}

void RememberPanelPort(const PanelSession& session, int portEntry) {
    if (portEntry < 1)
        return;
    char key[16];
    PortKey(portEntry, key, sizeof key);
    ProfileWriteText(kPortSection, key, session.link.panelType, kPortMemoryPath);
}

void SearchRememberedThenAllPorts(PanelSession& session, PanelSearchView& view) {
    for (int port = 1; port <= kRememberedPorts && !session.panelFound; ++port) {
        char key[16], remembered[8] = {};
        PortKey(port, key, sizeof key);
        if (ProfileReadText(kPortSection, key, "", remembered, 7, kPortMemoryPath) <= 0)
            continue;
        if (SearchPanelPorts(session, port, view) &&
            std::strcmp(remembered, session.link.panelType) != 0)
            RememberPanelPort(session, port);
    }
    if (!session.panelFound && SearchPanelPorts(session, 0, view))
        RememberPanelPort(session, session.portEntry);
}
