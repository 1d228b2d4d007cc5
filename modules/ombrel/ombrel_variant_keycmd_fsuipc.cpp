// KSV2_MCP_KeyCmd_FSUIPC's handlers and MCP display: the default aircraft's handlers, the
// panel's windows showing the aircraft's own attitude, altitude, heading and speed.
#include "ombrel_ap_handlers.h"
#include "ombrel_keycmd_display.h"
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
    v.buildMcpDisplay = BuildKeyCmdMcpDisplay;
    // No resetMcpDisplay: its window caches are kept by every start-up.
    return v;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
