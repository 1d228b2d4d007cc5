// The CDU modules: what the module's exports (module_entry.cpp) run; Proc_FP_CMD takes the
// key-matrix messages.
#include "cdu_fpcmd.h"
#include "cdu_init.h"
#include "cdu_keys.h"
#include "cdu_state.h"
#include "module_exports.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartCduModule;
    e.dispatch = DispatchCduRecord;
    e.close = CloseCduModule;
    e.text = HandleCduKeyMessage;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
