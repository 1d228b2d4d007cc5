// How KSV2_CDU2_KeyCmd places its panel window (cdu2_placement.h).
#include "cdu2_placement.h"

namespace {

constexpr PanelPlacementVariant MakePlacement() {
    PanelPlacementVariant v{};
    v.caption = "Kestov/CDU-II";
    // With the cockpit-view check off, its warning text is never shown and stays empty; click
    // points are client-area fractions, without any pause.
    v.checkCockpitView = false;
    v.viewStillWrongText = "";
    v.clickPoints = PanelClickPoints::ClientFraction;
    v.pauseAfterPlacingMs = 0;
    return v;
}

} // namespace

const PanelPlacementVariant kCdu2PanelPlacement = MakePlacement();
