// FP_CMD's dispatch of the CDU2 module.
#pragma once

#include "panel_record.h"

// Before a successful start-up every record is emptied. The poll ("DSP...") looks up the
// simulator's main window again and answers "CMDEXIT" when it has gone, nothing otherwise;
// every other record goes to the key messages (HandleCduKeyCommand) and is emptied.
void DispatchCdu2Record(PanelRecord& record);
