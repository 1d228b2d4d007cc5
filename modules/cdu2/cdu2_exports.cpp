// KSV2_CDU2_KeyCmd: what the module's exports (module_entry.cpp) run.
#include "cdu2_fpcmd.h"
#include "cdu2_init.h"
#include "cdu2_state.h"
#include "module_exports.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartCdu2Module;
    e.dispatch = DispatchCdu2Record;
    e.close = CloseCdu2Module;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
