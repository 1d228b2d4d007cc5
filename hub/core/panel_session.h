// PanelSession: what a hub knows about one panel beside its link context.
//
// Kestov2 has one session; the X-Plane hub has one per panel record. The session holds
// whether a panel was found and on which entry of the port list, the panel INI file, the
// chosen aircraft profile and the module libraries with their bound entry points. Every
// member is used on the user-interface thread only; what the link threads read lives in
// the LinkContext.
#pragma once

#include "aircraft_profile.h"
#include "library.h"
#include "link_context.h"
#include "module_abi.h"

#include <cstdint>

// A profile's module libraries and the entry points bound in them.
struct ModuleBinding {
    LibraryHandle moduleExLibrary = nullptr;
    LibraryHandle moduleLibrary = nullptr;
    InitFpCmdEntry initFpCmd = nullptr;
    FpCmdEntry fpCmd = nullptr;
    CloseFpCmdEntry closeFpCmd = nullptr;
};

struct PanelSession {
    explicit PanelSession(LinkContext& panelLink) : link(panelLink) {}
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    LinkContext& link;
    bool panelFound = false;
    bool moduleReady = false;
    int portEntry = -1; // the port list entry the panel answered on
    AircraftProfile profile{};
    char panelIniPath[kPanelIniPathSize] = {};
    ModuleBinding module;
    std::int32_t sleepTimeMs = 0;
};
