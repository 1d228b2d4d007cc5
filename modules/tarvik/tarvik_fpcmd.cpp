// FP_CMD's dispatch of the Tarvik module (tarvik_fpcmd.h).
//
// The module answers nothing before a successful start-up. The page set-up stream, the
// display poll and the message groups' handlers come here; until they do, every record is
// emptied: no reply.
#include "tarvik_fpcmd.h"

#include "tarvik_state.h"

void DispatchPanelRecord(PanelRecord& record) {
    if (!ModuleInitialised) {
        RecordClear(record);
        return;
    }
    RecordClear(record);
}
