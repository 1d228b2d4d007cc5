// How KSV2_CDU2_KeyCmd places its panel window (panel_placement.h).
#pragma once

#include "panel_placement.h"

// The placement's points for "Kestov/CDU-II".
extern const PanelPlacementVariant kCdu2PanelPlacement;
