// KSV2_MCP_PMDG_744_FSUIPC's handlers and MCP display: the default aircraft's handlers, the
// autopilot windows read from the PMDG add-on's own offsets.
#include "ombrel_ap_handlers.h"
#include "ombrel_pmdg_display.h"
#include "ombrel_radio.h"
#include "ombrel_variant.h"
#include "radio_handlers.h"

const OmbrelVariant kOmbrelVariant = {
    HandleOmbrelAdfCommand,
    HandleOmbrelComCommand,
    HandleDmeCommand,
    HandleOmbrelCrsCommand,
    HandleOmbrelNavCommand,
    HandleOmbrelTrnCommand,
    HandleObsCommand,
    HandleSpdCommand,
    HandleHdgCommand,
    HandleAltCommand,
    HandleVvsCommand,
    HandleAplCommand,
    HandleMinCommand,
    HandleBarCommand,
    HandleNdmCommand,
    HandleNdrCommand,
    HandleEfiCommand,
    HandleCtlCommand,
    BuildPmdgMcpDisplay,
    nullptr, // the window caches it uses are the shared ones every start-up resets
    nullptr,
    nullptr,
};
