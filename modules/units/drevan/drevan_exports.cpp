// KSV2_Drevn_FSUIPC: the Drevan motion unit through FSUIPC. What the module's
// exports (module_entry.cpp) run.
#include "drevan_frame.h"
#include "drevan_state.h"
#include "module_exports.h"

namespace {

// The key maps and the fast-rotate flag are ignored: the unit has no buttons to map.
bool Start(const char*, const char*, std::int32_t sleepTimeMs, bool) {
    return StartDrevanModule(sleepTimeMs);
}

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = Start;
    e.dispatch = DispatchDrevanRecord;
    e.close = CloseDrevanModule;
    e.text = EmptyText;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
