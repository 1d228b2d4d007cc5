// The Ombrel table of the simulator's default aircraft.
//
// The deliverables that fly the default aircraft's autopilot through FSUIPC (the default
// module, the key-command module with FSUIPC and the PMDG module) share every group
// handler; each starts from this table and adds its own MCP display.
#pragma once

#include "ombrel_ap_handlers.h"
#include "ombrel_radio.h"
#include "ombrel_variant.h"
#include "radio_handlers.h"

// The default aircraft's handlers for every group; no MCP display, no add-on, the simulator
// link in use.
constexpr OmbrelVariant DefaultAircraftOmbrelVariant() {
    OmbrelVariant v;
    v.adf = HandleOmbrelAdfCommand;
    v.com = HandleOmbrelComCommand;
    v.dme = HandleDmeCommand;
    v.crs = HandleOmbrelCrsCommand;
    v.nav = HandleOmbrelNavCommand;
    v.trn = HandleOmbrelTrnCommand;
    v.obs = HandleObsCommand;
    v.spd = HandleSpdCommand;
    v.hdg = HandleHdgCommand;
    v.alt = HandleAltCommand;
    v.vvs = HandleVvsCommand;
    v.apl = HandleAplCommand;
    v.min = HandleMinCommand;
    v.bar = HandleBarCommand;
    v.ndm = HandleNdmCommand;
    v.ndr = HandleNdrCommand;
    v.efi = HandleEfiCommand;
    v.ctl = HandleCtlCommand;
    return v;
}
