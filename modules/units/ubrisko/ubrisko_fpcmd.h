// FP_CMD of the small Brisko module: the record's group decides.
#pragma once

#include "panel_record.h"

// Handles one panel record in place. Not ready: emptied. "DSP" (the display poll): looks
// the simulator's main window up again; "CMDEXIT" when it has gone, else emptied. "ROT":
// HandleRotCommand. Anything else: emptied.
void DispatchUBriskoRecord(PanelRecord& record);

// The knobs' turns: "ROT0+" followed by '+' (a fast turn of the first knob to the right)
// plays slot 9, "ROT0+" followed by anything else plays slot 8; every other turn plays
// nothing. The record is emptied.
void HandleRotCommand(PanelRecord& record);
