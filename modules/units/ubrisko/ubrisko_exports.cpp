// KSV2_uBrisko_KeyCmd: the small Brisko unit by its key map alone. The four exports of the
// module interface; nothing is thrown across them.
#include "module_abi.h"
#include "module_exports.h"
#include "ubrisko_fpcmd.h"
#include "ubrisko_init.h"
#include "ubrisko_state.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartUBriskoModule, ModuleReady, keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchUBriskoRecord, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseUBriskoModule);
}

// Kept for the modules' common interface, with an empty body.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(nullptr, text);
}
