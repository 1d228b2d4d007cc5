// The modeless "Panel Config" dialog of the placed panel window (see panel_placement.h),
// and what it and the placement share.
#pragma once

#include "desktop.h"
#include "module_ini.h"
#include "ui.h"

// Control ids of dialog 101 (panel_config.rc).
#include "panel_config_resource.h"

// Creates the dialog from resource 101 of module, modeless and without owner, unless it
// exists already; false when the system could not create it.
bool OpenPanelConfigDialog(UiModule module);

// The placed window (none before a placement), the module's INI path and profile section:
// kept by the placement code.
DesktopWindow CurrentPlacedPanelWindow();
const ModuleIni& PanelPlacementIni();

// The sum a + b kept within the int range, so that no INI value or window rectangle can
// overflow a coordinate.
int PanelAddClamped(int a, int b);
