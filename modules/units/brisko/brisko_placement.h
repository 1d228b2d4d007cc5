// How KSV2_Brisko_KeyCmd_FSUIPC places its panel window (panel_placement.h).
#pragma once

#include "panel_placement.h"

// The placement's points for "Kestov/Brisko".
extern const PanelPlacementVariant kBriskoPanelPlacement;
