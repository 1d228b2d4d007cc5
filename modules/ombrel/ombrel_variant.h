// What each Ombrel deliverable does its own way.
//
// The Ombrel modules share their start-up, dispatch and display poll; a deliverable for
// one aircraft or interface replaces some of the parts: the MCP display, the handlers of
// some groups, and an add-on link opened at start-up and closed at the end. The shared code
// calls them through kOmbrelVariant, which each deliverable defines once with its own
// functions (ombrel_variant_*.cpp), filled field by field; a field it leaves out keeps its
// default (none, or the simulator link in use).
#pragma once

#include "panel_record.h"

using OmbrelTailHandler = void (*)(char* tail);

struct OmbrelVariant {
    // The message groups' handlers, each taking the record's text after the group; null:
    // the module ignores the group.
    // Radio.
    OmbrelTailHandler adf = nullptr, com = nullptr, dme = nullptr, crs = nullptr, nav = nullptr,
                      trn = nullptr;
    // MCP and EFIS.
    OmbrelTailHandler obs = nullptr, spd = nullptr, hdg = nullptr, alt = nullptr, vvs = nullptr,
                      apl = nullptr, min = nullptr, bar = nullptr, ndm = nullptr, ndr = nullptr,
                      efi = nullptr;
    // User controls.
    OmbrelTailHandler ctl = nullptr;
    // The display poll's first item: the MCP section's display. It empties the record and
    // writes at most one reply.
    void (*buildMcpDisplay)(PanelRecord& record) = nullptr;
    // The display's own start values, set by every start-up after the shared ones (null:
    // none).
    void (*resetMcpDisplay)() = nullptr;
    // The start-up's step once the FSUIPC link is open, before its closing 100 ms pause:
    // true when the aircraft's add-on is ready (null: no add-on).
    bool (*startAddOn)() = nullptr;
    // The close's last step, after the FSUIPC link is closed (null: none).
    void (*closeAddOn)() = nullptr;
    // False for a module without any simulator interface: its start-up neither opens nor
    // checks FSUIPC (it pauses 100 ms and is ready whether or not the simulator runs),
    // FP_CMD neither reads the simulator version nor answers the poll, and the close does
    // nothing.
    bool usesSimLink = true;
};

extern const OmbrelVariant kOmbrelVariant;
