// KSV2_MCP_DEFAULT_FSUIPC's handlers and MCP display: the simulator's default aircraft.
#include "ombrel_default_variant.h"
#include "ombrel_display.h"

namespace {

constexpr OmbrelVariant MakeVariant() {
    OmbrelVariant v = DefaultAircraftOmbrelVariant();
    v.buildMcpDisplay = BuildMcpDisplay;
    return v;
}

} // namespace

const OmbrelVariant kOmbrelVariant = MakeVariant();
