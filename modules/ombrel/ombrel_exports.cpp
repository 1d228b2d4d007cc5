// KSV2_MCP_* modules: what the module's exports (module_entry.cpp) run.
#include "module_exports.h"
#include "ombrel_fpcmd.h"
#include "ombrel_init.h"
#include "ombrel_state.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartOmbrelModule;
    e.dispatch = DispatchPanelRecord;
    e.close = CloseOmbrelModule;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
