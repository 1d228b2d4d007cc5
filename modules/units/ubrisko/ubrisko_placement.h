// How KSV2_uBrisko_KeyCmd places its panel window (panel_placement.h).
#pragma once

#include "panel_placement.h"

// The placement's points for "Kestov/u-Brisko".
extern const PanelPlacementVariant kSmallBriskoPanelPlacement;
