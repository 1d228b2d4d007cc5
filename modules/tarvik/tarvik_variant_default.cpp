// KSV2_Tarvk_DEFAULT_FSUIPC's handlers and page display: the simulator's default aircraft.
#include "tarvik_default_variant.h"
#include "tarvik_display.h"

namespace {

constexpr TarvikVariant MakeVariant() {
    TarvikVariant v = DefaultAircraftTarvikVariant();
    v.buildPageDisplay = BuildPageDisplay;
    return v;
}

} // namespace

const TarvikVariant kTarvikVariant = MakeVariant();
