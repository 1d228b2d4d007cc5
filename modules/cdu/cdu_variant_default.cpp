// KSV2_CDU_DEFAULT_FSUIPC (and KSV2_CDU_PMDG_B744X_FSUIPC, the same module under a second
// name): the radio and autopilot handlers, the autopilot lamps on the display.
#include "cdu_fsuipc_variant.h"

namespace {

constexpr CduVariant MakeVariant() {
    CduVariant v = FsuipcCduVariant();
    v.apl = HandleCduAplCommand;
    v.pollsAutopilotLamps = true;
    return v;
}

} // namespace

const CduVariant kCduVariant = MakeVariant();
