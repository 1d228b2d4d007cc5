// KSV2_CDU2_KeyCmd: the four exports of the module interface; nothing is thrown across
// them.
#include "cdu2_fpcmd.h"
#include "cdu2_init.h"
#include "cdu2_state.h"
#include "module_abi.h"
#include "module_exports.h"

KSV2_MODULE_EXPORT bool init_FP_CMD(const char* keyMap1, const char* keyMap2,
                                    std::int32_t sleepTimeMs, bool fastRotate) {
    return RunModuleStart(StartCdu2Module, ModuleInitialised, keyMap1, keyMap2, sleepTimeMs,
                          fastRotate);
}

KSV2_MODULE_EXPORT void FP_CMD(PanelRecord* record) {
    RunModuleDispatch(DispatchCdu2Record, record);
}

KSV2_MODULE_EXPORT void close_FP_CMD() {
    RunModuleClose(CloseCdu2Module);
}

// Kept for the modules' common interface, with an empty body.
KSV2_MODULE_EXPORT void Proc_FP_CMD(char* text) {
    RunModuleText(nullptr, text);
}
