// KSV2_Tarvk_PMDG_744_FSUIPC's handlers and page display: the default aircraft's handlers,
// the PMDG add-on's page display, the altitude kept in hundreds of feet.
#include "tarvik_default_variant.h"
#include "tarvik_pmdg_page_display.h"

namespace {

constexpr TarvikVariant MakeVariant() {
    TarvikVariant v = DefaultAircraftTarvikVariant();
    v.buildPageDisplay = BuildPmdgPageDisplay;
    v.altitudeInHundreds = true;
    return v;
}

} // namespace

const TarvikVariant kTarvikVariant = MakeVariant();
