// Panel detection and port memory, without a window.
//
// The port list of both hubs is "AUTO" followed by COM1 to COM99; an entry's index names
// the port. The search tries the ports in turn, runs the handshake on each, and accepts a
// panel whose INI file lists at least one aircraft profile. The port memory is the section
// "Port" of ".\Kestov2.ini": the panel type last found on each port. What the user sees
// while this runs is left to a PanelSearchView.
#pragma once

#include "panel_session.h"

#include <cstddef>

constexpr int kPortListEntries = 100; // "AUTO" and COM1 to COM99
constexpr const char kPortMemoryPath[] = ".\\Kestov2.ini";

// What the search shows on the dialog; each call runs on the user-interface thread.
class PanelSearchView {
  public:
    virtual ~PanelSearchView() = default;
    // A port is about to be tried.
    virtual void ShowTryingPort(const char* portName) = 0;
    // A panel answered the handshake on portEntry: show the entry, the type and version,
    // "Select Aircraft", and empty the profile list for the names that follow.
    virtual void ShowPanelAnswered(int portEntry, const char* type, const char* version) = 0;
    // One more profile name of the panel INI file's list.
    virtual void AddProfileName(const char* name) = 0;
    // The panel is accepted: it has profiles, and its port is kept.
    virtual void ShowPanelAccepted() = 0;
};

// Writes entry's name ("AUTO", "COM1" ... "COM99") into name (size bytes).
void FormPortEntryName(int entry, char* name, std::size_t size);

// Tries the port of portEntry, or every port in turn for entry 0 ("AUTO"). Each attempt
// empties CmdReply and both queues (DiscardLinkLeftovers), clears StopLinks and runs
// ConnectPanel; a panel without profiles is disconnected again and the next port is tried.
// True when a panel was accepted: panelFound, portEntry and panelIniPath are set and the
// link runs. Only while no link thread of the session's channel runs.
bool SearchPanelPorts(PanelSession& session, int portEntry, PanelSearchView& view);

// Remembers the session's panel type under portEntry's key (entries 1 to 99 only).
void RememberPanelPort(const PanelSession& session, int portEntry);

// The start-up search: the remembered ports in ascending order (a port found with another
// type than remembered is remembered anew), then "AUTO" (its find is remembered).
void SearchRememberedThenAllPorts(PanelSession& session, PanelSearchView& view);
