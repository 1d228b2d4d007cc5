// KSV2_MCP_KeyCmd_FSUIPC's handlers and MCP display: the default aircraft's handlers, the
// panel's windows showing the aircraft's own attitude, altitude, heading and speed.
#include "ombrel_ap_handlers.h"
#include "ombrel_keycmd_display.h"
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
    BuildKeyCmdMcpDisplay,
    nullptr, // its window caches are kept by every start-up
    nullptr,
    nullptr,
};
