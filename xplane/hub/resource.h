// Resource ids of Kestov2_XPLM.xpl: its panel dialog and the dialog's controls, which are
// those of Kestov2's main dialog. Included by Kestov2_XPLM.rc and by the dialog code.
#pragma once

#define IDD_PANEL 101

#include "panel_controls.h"
