// KSV2_Brisko_KeyCmd_FSUIPC: what the module's exports (module_entry.cpp) run.
#include "brisko_frame.h"
#include "brisko_state.h"
#include "module_exports.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartBriskoModule;
    e.dispatch = DispatchBriskoRecord;
    e.close = CloseBriskoModule;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
