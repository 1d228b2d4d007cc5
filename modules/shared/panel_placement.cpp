// The panel window placement (see panel_placement.h).
#include "panel_placement.h"

DesktopWindow PlacedPanelWindow = nullptr;

const PanelPlacementVariant kBriskoPanelPlacement = {
    "Kestov/Brisko", true, "Be sure Cockpit view mode to 2D for Brisko's panel window undocking",
    PanelClickPoints::ClientFraction, 0};
const PanelPlacementVariant kSmallBriskoPanelPlacement = {"Kestov/u-Brisko", false, "",
                                                          PanelClickPoints::ClientFraction, 0};
const PanelPlacementVariant kStovikPanelPlacement = {
    "Kestov/Stovik", true, "Be sure Cockpit view mode to 2D for Stovik's panel window undocking",
    PanelClickPoints::ProfileBottomLeft, 500};
const PanelPlacementVariant kCdu2PanelPlacement = {"Kestov/CDU-II", false, "",
                                                   PanelClickPoints::ClientFraction, 0};

void PanelPlacementStart(const PanelPlacementVariant&, UiModule, const ModuleIni&, DesktopWindow*) {
}

bool PlacePanelWindow() {
    return false;
}

bool PanelConfigDialogExists() {
    return false;
}

void ClosePanelConfigDialog() {}
