// How KSV2_Brisko_KeyCmd_FSUIPC places its panel window (brisko_placement.h).
#include "brisko_placement.h"

namespace {

// Starts from a value-initialised variant, so any field not set here stays zero; only the caption,
// the cockpit-view check and its message, the click-point kind and the pause are chosen.
constexpr PanelPlacementVariant MakePlacement() {
    PanelPlacementVariant v{};
    v.caption = "Kestov/Brisko";
    v.checkCockpitView = true;
    v.viewStillWrongText = "Be sure Cockpit view mode to 2D for Brisko's panel window undocking";
    v.clickPoints = PanelClickPoints::ClientFraction;
    v.pauseAfterPlacingMs = 0;
    return v;
}

} // namespace

const PanelPlacementVariant kBriskoPanelPlacement = MakePlacement();
