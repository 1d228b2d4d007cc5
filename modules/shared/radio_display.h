// The display poll's radio item: the radio that DisplaySource names, first change wins.
#pragma once

#include "panel_record.h"

// Reads the values of the radio DisplaySource names (1 to 9; any other value does
// nothing) in their fixed order; the first that differs from its cache is stored and
// answered into record (at most 8 characters). A failed read skips its value. record is
// left as it is when nothing changed.
void AnswerRadioDisplay(PanelRecord& record);
