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

namespace {

constexpr OmbrelVariant MakeVariant() {
    OmbrelVariant v;
    v.adf = HandleOmbrelAdfCommand;
    v.com = HandleOmbrelComCommand;
    v.dme = HandleDmeCommand;
    v.crs = HandleOmbrelCrsCommand;
    v.nav = HandleLvldNavCommand;
    v.trn = HandleOmbrelTrnCommand;
    v.obs = HandleLvldObsCommand;
    v.spd = HandleLvldSpdCommand;
    v.hdg = HandleLvldHdgCommand;
    v.alt = HandleLvldAltCommand;
    v.vvs = HandleLvldVvsCommand;
    v.apl = HandleLvldAplCommand;
    v.min = HandleLvldMinCommand;
    v.bar = HandleBarCommand;
    v.ndm = HandleLvldNdmCommand;
    v.ndr = HandleLvldNdrCommand;
    v.efi = HandleLvldEfiCommand;
    v.ctl = HandleLvldCtlCommand;
    v.buildMcpDisplay = BuildLvldMcpDisplay;
    v.resetMcpDisplay = ResetLvldMcpDisplay;
    v.startAddOn = StartOmbrelLvldAddOn;
    v.closeAddOn = CloseOmbrelLvldAddOn;
    return v;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
