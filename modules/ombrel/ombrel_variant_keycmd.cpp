// KSV2_MCP_KeyCmd's handlers: the key map alone, without any simulator interface. The radio
// groups are ignored, there is no MCP display, and the start-up, dispatch and close leave
// the simulator link alone (usesSimLink false).
#include "ombrel_ap_handlers.h"
#include "ombrel_keycmd_slot_handlers.h"
#include "ombrel_variant.h"

namespace {

constexpr OmbrelVariant MakeVariant() {
    OmbrelVariant variant;
    variant.obs = HandleKeyCmdObsCommand;
    variant.spd = HandleKeyCmdSpdCommand;
    variant.hdg = HandleKeyCmdHdgCommand;
    variant.alt = HandleKeyCmdAltCommand;
    variant.vvs = HandleKeyCmdVvsCommand;
    variant.apl = HandleKeyCmdAplCommand;
    variant.min = HandleKeyCmdMinCommand;
    variant.bar = HandleKeyCmdBarCommand;
    variant.ndm = HandleNdmCommand; // slots only in every Ombrel module
    variant.ndr = HandleNdrCommand;
    variant.efi = HandleEfiCommand;
    variant.ctl = HandleKeyCmdCtlCommand;
    variant.usesSimLink = false;
    return variant;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
