// The Level-D module's user page ("USR").
//
// PageMode 6 plays the user key map as in the FSUIPC module, but a button without macro
// presses an autopilot button of the add-on and turns the panel to the FMA page. PageMode 7
// is the EFIS control page: the command button chooses what the knob steps (the map range
// or the display mode), the buttons switch the map options.
#pragma once

#include "panel_record.h"

// PageMode 6: HandleUsrKeyCommand, except that an empty slot of "BTN1" to "BTN5" (either
// sign) sends command 14, 15, 16, 9 or 10 (value 0), answers "FUNAPM0" in record (written
// from the record's start) and sets PageMode 5. "BTNX" has no fallback.
void HandleLvldUsrKeyCommand(char* tail, PanelRecord& record);

// PageMode 7, after reading the add-on's record:
//   "CMD": the knob changes over between range and mode; answers "DSPS0300" when it now
//          steps the range, "DSPS1100" when it steps the mode.
//   "BTN1" to "BTN4": command 60 to 63, switching map option 8, 4, 2 or 1 over (value 1
//          while it is off, 0 while on); "BTNX": command 52 (0).
//   "ROT" '+' / '-': the range one step up or down within 0 to 5, then command 46 + range;
//          or the mode within 1 to 6, then command 52 + mode. At either end the command is
//          sent again for the same step.
void HandleUsrEfisCommand(char* tail, PanelRecord& record);
