// KSV2_Tarvk_* modules: what the module's exports (module_entry.cpp) run; Proc_FP_CMD only
// empties its text.
#include "module_exports.h"
#include "tarvik_fpcmd.h"
#include "tarvik_init.h"
#include "tarvik_state.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartTarvikModule;
    e.dispatch = DispatchPanelRecord;
    e.close = CloseTarvikModule;
    e.text = EmptyText;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
