// KSV2_MCP_LVLD_763_FSUIPC's handlers, MCP display and add-on link: the Level-D 767-300ER
// through its SDK library, the radios, barometer and two user controls through FSUIPC.
#include "ombrel_ap_handlers.h"
#include "ombrel_lvld_display.h"
#include "ombrel_lvld_handlers.h"
#include "ombrel_lvld_link.h"
#include "ombrel_lvld_state.h"
#include "ombrel_radio.h"
#include "ombrel_variant.h"
#include "radio_handlers.h"

const OmbrelVariant kOmbrelVariant = {
    HandleOmbrelAdfCommand, HandleOmbrelComCommand, HandleDmeCommand,     HandleOmbrelCrsCommand,
    HandleLvldNavCommand,   HandleOmbrelTrnCommand, HandleLvldObsCommand, HandleLvldSpdCommand,
    HandleLvldHdgCommand,   HandleLvldAltCommand,   HandleLvldVvsCommand, HandleLvldAplCommand,
    HandleLvldMinCommand,   HandleBarCommand,       HandleLvldNdmCommand, HandleLvldNdrCommand,
    HandleLvldEfiCommand,   HandleLvldCtlCommand,   BuildLvldMcpDisplay,  ResetLvldMcpDisplay,
    StartOmbrelLvldAddOn,   CloseOmbrelLvldAddOn,
};
