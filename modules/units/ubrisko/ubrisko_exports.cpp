// KSV2_uBrisko_KeyCmd: the small Brisko unit by its key map alone. What the module's
// exports (module_entry.cpp) run.
#include "module_exports.h"
#include "ubrisko_fpcmd.h"
#include "ubrisko_init.h"
#include "ubrisko_state.h"

namespace {

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = StartUBriskoModule;
    e.dispatch = DispatchUBriskoRecord;
    e.close = CloseUBriskoModule;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
