// The radio-stack module's dispatch (FP_CMD).
#pragma once

#include "panel_record.h"

namespace radio_stack {

// Not ready: the record is emptied. "DSP": the display poll writes the reply. Otherwise the
// group picks the handler ("MFD" is ignored) and the record is emptied; other groups are
// emptied and ignored.
void DispatchComRecord(PanelRecord& record);

} // namespace radio_stack
