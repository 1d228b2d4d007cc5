// KSV2_Stovik_DEFAULT: the Stovik instrument panel through FSUIPC, with no key map. What
// the module's exports (module_entry.cpp) run; Proc_FP_CMD takes one message, no reply.
#include "module_exports.h"
#include "stovik_fpcmd.h"
#include "stovik_init.h"
#include "stovik_state.h"

#include <cstring>

namespace {

// Only the first key-map text is used: it names the module's INI file.
bool Start(const char* keyMap1, const char*, std::int32_t, bool) {
    return StartStovikModule(keyMap1);
}

// The text as a record: at most its first 8 characters.
void HandleText(char* text) {
    PanelRecord record;
    RecordSet(record, text);
    HandleStovikMessage(record);
}

constexpr ModuleEntry MakeEntry() {
    ModuleEntry e;
    e.start = Start;
    e.dispatch = DispatchStovikRecord;
    e.close = CloseStovikModule;
    e.text = HandleText;
    e.ready = &ModuleReady;
    return e;
}

} // namespace

const ModuleEntry kModuleEntry = MakeEntry();
