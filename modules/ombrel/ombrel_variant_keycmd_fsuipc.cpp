// KSV2_MCP_KeyCmd_FSUIPC's handlers and MCP display: the default aircraft's handlers, the
// panel's windows showing the aircraft's own attitude, altitude, heading and speed.
#include "ombrel_default_variant.h"
#include "ombrel_keycmd_display.h"

namespace {

constexpr OmbrelVariant MakeVariant() {
    OmbrelVariant v = DefaultAircraftOmbrelVariant();
    v.buildMcpDisplay = BuildKeyCmdMcpDisplay;
    // No resetMcpDisplay: its window caches are kept by every start-up.
    return v;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
