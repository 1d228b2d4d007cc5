// KSV2_CDU_DEFAULT_FSUIPC (and KSV2_CDU_PMDG_B744X_FSUIPC, the same module under a second
// name): the radio and autopilot handlers, the autopilot lamps on the display.
#include "cdu_handlers.h"
#include "cdu_variant.h"

namespace {

constexpr CduVariant MakeVariant() {
    CduVariant v;
    v.adf = HandleCduAdfCommand;
    v.com = HandleCduComCommand;
    v.dme = HandleCduDmeCommand;
    v.nav = HandleCduNavCommand;
    v.trn = HandleCduTrnCommand;
    v.apl = HandleCduAplCommand;
    v.usesSimLink = true;
    v.keySelectsAttitudePage = true;
    v.pollsAutopilotLamps = true;
    return v;
}

} // namespace

const CduVariant kCduVariant = MakeVariant();
