// How KSV2_uBrisko_KeyCmd places its panel window (ubrisko_placement.h).
#include "ubrisko_placement.h"

namespace {

// Unlike the Stovik placement, there is no cockpit-view check and no pause after placing, and the
// click points come from a fraction of the client area.
constexpr PanelPlacementVariant MakePlacement() {
    PanelPlacementVariant v{};
    v.caption = "Kestov/u-Brisko";
    v.checkCockpitView = false;
    v.viewStillWrongText = "";
    v.clickPoints = PanelClickPoints::ClientFraction;
    v.pauseAfterPlacingMs = 0;
    return v;
}

} // namespace

const PanelPlacementVariant kSmallBriskoPanelPlacement = MakePlacement();
