// The CDU module's handling of one panel record, behind FP_CMD.
#pragma once

#include "panel_record.h"

// Handles record in place, on the hub's dispatcher thread: the reply is the record's new
// text, empty for no reply. Only the poll ("DSP...") is ever answered; before a successful
// start-up every record is emptied.
void DispatchCduRecord(PanelRecord& record);
