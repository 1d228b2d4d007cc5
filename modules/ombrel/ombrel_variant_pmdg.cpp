// KSV2_MCP_PMDG_744_FSUIPC's handlers and MCP display: the default aircraft's handlers, the
// autopilot windows read from the PMDG add-on's own offsets.
#include "ombrel_default_variant.h"
#include "ombrel_pmdg_display.h"

namespace {

constexpr OmbrelVariant MakeVariant() {
    OmbrelVariant v = DefaultAircraftOmbrelVariant();
    v.buildMcpDisplay = BuildPmdgMcpDisplay;
    // No resetMcpDisplay: the window caches it uses are the shared ones every start-up
    // resets.
    return v;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
