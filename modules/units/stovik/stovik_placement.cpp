// How KSV2_Stovik_DEFAULT places its panel window (stovik_placement.h).
#include "stovik_placement.h"

namespace {

// Starts from a value-initialized variant, so any field not set below stays zero or empty; the
// caption is the same text as kStovikCaption, the window the start-up searches for and places.
constexpr PanelPlacementVariant MakePlacement() {
    PanelPlacementVariant v{};
    v.caption = "Kestov/Stovik";
    v.checkCockpitView = true;
    v.viewStillWrongText = "Be sure Cockpit view mode to 2D for Stovik's panel window undocking";
    v.clickPoints = PanelClickPoints::ProfileBottomLeft;
    v.pauseAfterPlacingMs = 500;
    return v;
}

} // namespace

const PanelPlacementVariant kStovikPanelPlacement = MakePlacement();
