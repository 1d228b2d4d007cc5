// The CDU table shared by the deliverables linked to the simulator through FSUIPC.
//
// The default and PMDG 747-400 modules set the radios the same way and turn the display to
// the attitude page on a key played outside CDU mode; each starts from this table and adds
// its own autopilot handler and lamps.
#pragma once

#include "cdu_handlers.h"
#include "cdu_variant.h"

// The radio handlers, the simulator link in use, the attitude page on a key; no autopilot
// handler, no autopilot lamps.
constexpr CduVariant FsuipcCduVariant() {
    CduVariant v;
    v.adf = HandleCduAdfCommand;
    v.com = HandleCduComCommand;
    v.dme = HandleCduDmeCommand;
    v.nav = HandleCduNavCommand;
    v.trn = HandleCduTrnCommand;
    v.usesSimLink = true;
    v.keySelectsAttitudePage = true;
    return v;
}
