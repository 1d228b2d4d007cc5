// KSV2_COM_DEFAULT_FSUIPC: the radio stack through FSUIPC, with no key map.
//
// What the module's exports (module_entry.cpp) run.
#include "com_fpcmd.h"
#include "com_init.h"
#include "com_state.h"
#include "module_exports.h"

namespace {

// The four arguments are ignored: every message acts on the simulator directly.
bool Start(const char*, const char*, std::int32_t, bool) {
    return radio_stack::StartComModule();
}

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = Start;
    e.dispatch = radio_stack::DispatchComRecord;
    e.close = radio_stack::CloseComModule;
    e.ready = &radio_stack::ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
