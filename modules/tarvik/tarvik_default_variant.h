// The Tarvik table of the simulator's default aircraft.
//
// The deliverables that fly the default aircraft's autopilot and radios through FSUIPC (the
// default module and the PMDG module) share every group handler; each starts from this
// table and adds its own page display.
#pragma once

#include "radio_handlers.h"
#include "tarvik_ap_handlers.h"
#include "tarvik_user_page.h"
#include "tarvik_variant.h"

// The default aircraft's handlers for every group; no page display, no add-on.
constexpr TarvikVariant DefaultAircraftTarvikVariant() {
    TarvikVariant v;
    v.adf = HandleAdfCommand;
    v.com = HandleComCommand;
    v.dme = HandleDmeCommand;
    v.crs = HandleCrsCommand;
    v.nav = HandleNavCommand;
    v.trn = HandleTrnCommand;
    v.hdg = HandleHdgCommand;
    v.spd = HandleSpdCommand;
    v.alt = HandleAltCommand;
    v.vvs = HandleVvsCommand;
    v.bar = HandleBarCommand;
    v.apm = HandleApmCommand;
    v.userKeys = HandleUsrKeyCommand;
    v.userPage = HandleUsrViewPage;
    return v;
}
