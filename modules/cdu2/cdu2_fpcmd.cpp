// FP_CMD's dispatch of the CDU2 module (cdu2_fpcmd.h). The module has no simulator link:
// its only reply is "CMDEXIT" once the simulator's main window has gone.
#include "cdu2_fpcmd.h"

#include "link_words.h"
#include "cdu2_keys.h"
#include "cdu2_state.h"
#include "sim_window.h"

void DispatchCdu2Record(PanelRecord& record) {
    if (!ModuleReady) {
        RecordClear(record);
        return;
    }
    if (RecordHasGroup(record, kGroupDisplay)) {
        SimMainWindow = FindSimMainWindow();
        if (SimMainWindow == nullptr)
            RecordSet(record, kCmdExit);
        else
            RecordClear(record);
        return;
    }
    HandleCduKeyCommand(record);
    RecordClear(record);
}
