// KSV2_COM_DEFAULT_FSUIPC: the radio stack through FSUIPC, with no key map.
//
// The module interface's four exports; nothing is thrown across them.
#include "com_fpcmd.h"
#include "com_init.h"
#include "com_state.h"
#include "module_abi.h"
#include "module_exports.h"

namespace {

// The four arguments are ignored: every message acts on the simulator directly.
bool Start(const char*, const char*, std::int32_t, bool) {
    return radio_stack::StartComModule();
}

} // namespace

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(Start, radio_stack::ComReady, keyMap1, keyMap2, sleepTimeMs, fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(radio_stack::DispatchComRecord, record);
}

// Closes the FSUIPC link.
KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(radio_stack::CloseComModule);
}

// Kept for the modules' common interface, with an empty body.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(nullptr, text);
}
