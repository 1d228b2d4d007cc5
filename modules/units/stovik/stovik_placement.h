// How KSV2_Stovik_DEFAULT places its panel window (panel_placement.h).
#pragma once

#include "panel_placement.h"

// The placement's points for "Kestov/Stovik".
extern const PanelPlacementVariant kStovikPanelPlacement;
