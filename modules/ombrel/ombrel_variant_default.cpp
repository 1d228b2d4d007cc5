// KSV2_MCP_DEFAULT_FSUIPC's handlers and MCP display: the simulator's default aircraft.
#include "ombrel_ap_handlers.h"
#include "ombrel_display.h"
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
    BuildMcpDisplay,
    nullptr,
    nullptr,
    nullptr,
};
